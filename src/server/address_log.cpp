#include "server/address_log.h"

namespace server {
namespace {

// Enough addresses for a large attack; past them, only those quiet for a minute are forgotten.
constexpr std::size_t kMostRemembered = 10'000;

}  // namespace

bool AddressLog::ShouldWrite(const std::string& address, std::string_view topic) {
    const Clock::time_point now = Clock::now();
    const std::string key = address + ' ' + std::string(topic);
    const std::lock_guard lock(mutex_);
    if (lastWritten_.size() >= kMostRemembered) {
        std::erase_if(lastWritten_, [&](const auto& entry) { return now - entry.second >= kQuietTime; });
        if (lastWritten_.size() >= kMostRemembered) return false;
    }
    const auto [found, isNew] = lastWritten_.try_emplace(key, now);
    if (!isNew && now - found->second < kQuietTime) return false;
    found->second = now;
    return true;
}

}  // namespace server
