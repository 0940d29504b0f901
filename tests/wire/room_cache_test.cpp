#include <gmock/gmock.h>

#include <list>

#include "wire/room/room_cache.h"

namespace {

using wire::RoomCache;

/// Fills the cache to its room's limit from actors numbered from 1, and gives the first refusal's offender, or 0.
int Fill(RoomCache& cache) {
    constexpr std::size_t kItemBytes = 64 * 1024;
    const std::size_t perActor = RoomCache::kMaxBytesPerActor / (kItemBytes + sizeof(RoomCache::Item));
    const int actors = static_cast<int>(RoomCache::kMaxBytes / RoomCache::kMaxBytesPerActor);
    for (int actor = 1; actor <= actors; ++actor) {
        for (std::size_t count = 0; count < perActor; ++count) {
            if (const int offender = cache.Add({.sender = actor, .message = wire::Bytes(kItemBytes)})) return offender;
        }
    }
    return 0;
}

TEST(RoomCache, AllRoomsTogetherHaveABoundAndAClosedRoomGivesItsShareBack) {
    const std::size_t before = RoomCache::ProcessBytes();
    std::list<RoomCache> rooms;
    int offender = 0;
    while (offender == 0 && rooms.size() < 2 * RoomCache::kMaxProcessBytes / RoomCache::kMaxBytes) {
        offender = Fill(rooms.emplace_back());
    }
    EXPECT_NE(offender, 0) << "each room within its own limit, but not all of them together";
    EXPECT_LE(RoomCache::ProcessBytes(), RoomCache::kMaxProcessBytes);

    rooms.pop_front();
    EXPECT_EQ(Fill(rooms.emplace_back()), 0);
    rooms.back().RemoveIf([](const RoomCache::Item&) { return true; });
    rooms.clear();
    EXPECT_EQ(RoomCache::ProcessBytes(), before);
}

}  // namespace
