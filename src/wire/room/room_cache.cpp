/*
 * Keeps the items that a room remembers and charges the cost of each to an account. A cost is
 * counted three times: under its actor or the orphans, in this cache's total, and in a total for
 * the whole process. `Add` and `RemoveIf` must keep the three in step, while `Adopt` only moves
 * bytes between accounts.
 */
#include "wire/room/room_cache.h"

#include <algorithm>
#include <utility>

namespace wire {
namespace {

constexpr int kOrphan = 0;

}  // namespace

// `processBytes_` stays as it is, since the bytes only change owner; zeroing `other.bytes_` keeps
// the other destructor from subtracting them again.
RoomCache::RoomCache(RoomCache&& other) noexcept
    : items_(std::move(other.items_)),
      bytes_(std::exchange(other.bytes_, 0)),
      bytesByActor_(std::move(other.bytesByActor_)) {
    std::ranges::copy(other.orphanBytes_, orphanBytes_);
    std::ranges::fill(other.orphanBytes_, 0);
    other.items_.clear();
    other.bytesByActor_.clear();
}

RoomCache::~RoomCache() {
    processBytes_ -= bytes_;
}

// The item's own size counts too, so even empty messages use up the allowance.
std::size_t RoomCache::CostOf(const Item& item) {
    return sizeof item + item.message.size();
}

std::size_t& RoomCache::AccountOf(const Item& item) {
    return item.sender == kOrphan ? orphanBytes_[item.senderWasMaster] : bytesByActor_[item.sender];
}

// Returns 0 when all fits, else the actor to blame. Over the actor's or the process's limit that
// is the sender, and the item is not stored. Over the room's limit the item stays and the biggest
// account is named: with a limit of 100, orphans at 10, A at 60 and B at 50, it is A even if B
// sent last.
int RoomCache::Add(Item item) {
    std::size_t& account = AccountOf(item);
    const std::size_t cost = CostOf(item);
    // Over the process's allowance, the sender is the one to go: he may be the only one in his room.
    if (account + cost > kMaxBytesPerActor || processBytes_ + cost > kMaxProcessBytes) return item.sender;
    account += cost;
    bytes_ += cost;
    processBytes_ += cost;
    item.message.shrink_to_fit();
    items_.push_back(std::move(item));

    std::size_t total = orphanBytes_[false] + orphanBytes_[true];
    for (const auto& [actor, bytes] : bytesByActor_) total += bytes;
    if (total <= kMaxBytes) return 0;
    return std::ranges::max_element(bytesByActor_, {}, [](const auto& entry) { return entry.second; })->first;
}

void RoomCache::RemoveIf(const std::function<bool(const Item&)>& test) {
    std::erase_if(items_, [&](const Item& item) {
        if (!test(item)) return false;
        AccountOf(item) -= CostOf(item);
        bytes_ -= CostOf(item);
        processBytes_ -= CostOf(item);
        return true;
    });
    std::erase_if(bytesByActor_, [](const auto& entry) { return entry.second == 0; });
    // A cache that was large once need not stay so.
    if (items_.capacity() > 2 * items_.size() + 64) items_.shrink_to_fit();
}

// The sums are worked out first, so a refusal changes nothing. Orphans at 30 plus an actor's 20
// need 50; what he sent as master is summed apart, against the same limit.
bool RoomCache::Adopt(int actor) {
    std::size_t needed[2] = {orphanBytes_[false], orphanBytes_[true]};
    for (const Item& item : items_) {
        if (item.sender == actor) needed[item.senderWasMaster] += CostOf(item);
    }
    if (std::ranges::max(needed) > kMaxOrphanBytes) return false;
    std::ranges::copy(needed, orphanBytes_);
    for (Item& item : items_) {
        if (item.sender == actor) item.sender = kOrphan;
    }
    bytesByActor_.erase(actor);
    return true;
}

}  // namespace wire
