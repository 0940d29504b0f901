#include "server/accounts/account_service.h"

namespace server {
namespace {

constexpr std::size_t kMaxNickBytes = 48;

}  // namespace

// Friends are kept by nick, so a nick that no account has would be a friend who never comes online. It tells no
// more than the rankings already show.
std::string AccountService::FindPlayer(const AccountRequest& request) {
    Require(store_.ByNick(request.Word("nick", kMaxNickBytes)).has_value(), AccountError::UnknownUser);
    return "success";
}

}  // namespace server
