#include "wire/room/room_cache.h"

#include <algorithm>

namespace wire {
namespace {

constexpr int kOrphan = 0;

}  // namespace

std::size_t RoomCache::CostOf(const Item& item) {
    return sizeof item + item.message.size();
}

std::size_t& RoomCache::AccountOf(const Item& item) {
    return item.sender == kOrphan ? orphanBytes_[item.senderWasMaster] : bytesByActor_[item.sender];
}

int RoomCache::Add(Item item) {
    std::size_t& account = AccountOf(item);
    if (account + CostOf(item) > kMaxBytesPerActor) return item.sender;
    account += CostOf(item);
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
        return true;
    });
    std::erase_if(bytesByActor_, [](const auto& entry) { return entry.second == 0; });
}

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
