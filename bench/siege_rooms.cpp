// The siege's attacks on the rooms: properties written near their size limit, and caches filled with events and
// calls that the room keeps for newcomers.
#include <fmt/core.h>

#include <list>
#include <thread>

#include "bench/siege.h"

namespace bench::siege {
namespace {

constexpr std::size_t kWriters = 8, kFillers = 32;
/// Eight keys of this size bring a room's properties near their limit of 32 KB.
constexpr std::size_t kPropertyBytes = 3900, kPropertyKeys = 8;
constexpr std::size_t kCachedBytes = 1024;
constexpr double kRoundSeconds = 0.01;

/// `count` players from one address, each in a room of its own, each doing `act` every round once it is in.
template <class Act>
long InRooms(const Target& target, int from, double until, std::size_t count, std::string_view kind, Act act) {
    std::list<RoomPlayer> players;
    long sent = 0;
    for (; Now() < until; std::this_thread::sleep_for(std::chrono::duration<double>(kRoundSeconds))) {
        players.remove_if([](const RoomPlayer& player) { return player.IsLost(); });
        for (int next = 0; players.size() < count; ++next) {
            players.emplace_back(target, from, fmt::format("{}{}", kind, next), fmt::format("{}{}", kind, next));
        }
        for (RoomPlayer& player : players) {
            if (!player.Step()) continue;
            act(player.client, sent++);
            player.client.replies.clear();
        }
    }
    return sent;
}

long PropertyWriters(const Target& target, int from, double until) {
    const std::string value(kPropertyBytes, 'p');
    return InRooms(target, from, until, kWriters, "writer", [&](support::RawClient& client, long sent) {
        client.Send(wire::SetProperties{.changes = {{fmt::format("k{}", sent % kPropertyKeys), value}}});
    });
}

long CacheFillers(const Target& target, int from, double until) {
    const wire::Bytes content(kCachedBytes, 0xcc);
    return InRooms(target, from, until, kFillers, "filler", [&](support::RawClient& client, long) {
        client.Send(wire::Raise{.action = wire::CustomEvent{7, content}, .caching = wire::Caching::RoomGlobal});
        client.Send(wire::Raise{.action = wire::RemoteCall{1, "Fill", {content}}, .caching = wire::Caching::Room});
    });
}

}  // namespace

std::vector<Attack> RoomAttacks() {
    return {{"room_property_writers", PropertyWriters}, {"room_cache_fillers", CacheFillers}};
}

}  // namespace bench::siege
