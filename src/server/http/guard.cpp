/*
 * Keeps a total and a count for each address, which Admit raises and Leave lowers, so every
 * admitted connection needs exactly one Leave.
 */
#include "server/http/guard.h"

namespace server {

bool ConnectionGuard::Admit(const std::string& address) {
    if (count_ >= kMostInAll) return false;
    // The total is tested before this line, which may create an entry, so a refusal leaves no
    // empty one behind.
    std::size_t& open = byAddress_[address];
    if (perAddress_ && open >= kMostPerAddress) return false;
    ++open;
    ++count_;
    return true;
}

void ConnectionGuard::Leave(const std::string& address) {
    const auto found = byAddress_.find(address);
    if (found == byAddress_.end()) return;
    --count_;
    if (--found->second == 0) byAddress_.erase(found);
}

}  // namespace server
