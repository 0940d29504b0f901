// The siege's attacks on the UDP port: bare requests to connect, many real connections from one address, messages
// over the size limit, and names that are not UTF-8.
#include <enet/enet.h>
#include <fmt/core.h>

#include <list>
#include <thread>

#include "bench/siege.h"

namespace bench::siege {
namespace {

/// Each second, requests from a host of their own that never completes a handshake.
constexpr int kBareRequestsPerSecond = 4000;
/// Far more than one address is allowed.
constexpr std::size_t kManyConnections = 1000, kNewConnectionsPerRound = 50;
constexpr std::size_t kOversizedBytes = 70 * 1024;
constexpr double kRoundSeconds = 0.02;

void Pause(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

/// Steps the player until he is in his room or lost, for a couple of seconds at most.
void EnterSoon(RoomPlayer& player) {
    for (const double end = Now() + 2; Now() < end && !player.IsInRoom() && !player.IsLost(); Pause(kRoundSeconds))
        player.Step();
}

long BareRequests(const Target& target, int from, double until) {
    if (enet_initialize() != 0) return 0;
    const ENetAddress server = {.host = LoopbackAddress(1).host, .port = static_cast<enet_uint16>(target.udpPort)};
    long sent = 0;
    while (Now() < until) {
        const double second = Now();
        const ENetAddress local = {.host = LoopbackAddress(from).host, .port = 0};
        ENetHost* host = enet_host_create(&local, kBareRequestsPerSecond, 1, 0, 0);
        if (!host) return sent;
        for (int request = 0; request < kBareRequestsPerSecond; ++request) {
            sent += enet_host_connect(host, &server, 1, 0) != nullptr;
        }
        // Each request leaves once; the host never reads, so the server's answers go unacknowledged.
        enet_host_flush(host);
        Pause(second + 1 - Now());
        enet_host_destroy(host);
    }
    enet_deinitialize();
    return sent;
}

/// Whatever the server lets in is held, greeted and kept alive; whatever it drops is dialled again.
long ManyConnections(const Target& target, int from, double until) {
    std::list<RoomPlayer> players;
    long opened = 0;
    for (; Now() < until; Pause(kRoundSeconds)) {
        players.remove_if([](const RoomPlayer& player) { return player.IsLost(); });
        for (std::size_t added = 0; added < kNewConnectionsPerRound && players.size() < kManyConnections; ++added) {
            players.emplace_back(target, from, fmt::format("many{}", opened), fmt::format("many{}", opened % 100));
            ++opened;
        }
        for (RoomPlayer& player : players) player.Step();
    }
    return opened;
}

/// One message over the limit from each new connection.
long Oversized(const Target& target, int from, double until) {
    long sent = 0;
    while (Now() < until) {
        RoomPlayer player(target, from, fmt::format("big{}", sent), "big");
        EnterSoon(player);
        player.client.SendBytes(wire::Bytes(kOversizedBytes, 0x90));
        ++sent;
        for (const double end = Now() + 2; Now() < end && !player.IsLost(); Pause(kRoundSeconds)) player.Step();
    }
    return sent;
}

/// Ids, rooms and nicks with bytes that are not UTF-8, a few connections a second.
long BrokenNames(const Target& target, int from, double until) {
    long sent = 0;
    while (Now() < until) {
        RoomPlayer player(target, from, fmt::format("\xc3\x28id\xff{}", sent), "room\xfe\xff");
        EnterSoon(player);
        player.client.Send(wire::SetNickName{.nickName = "nick\xed\xa0\x80\xc0\xaf"});
        player.client.Flush();
        sent += 3;
        Pause(0.2);
    }
    return sent;
}

}  // namespace

std::vector<Attack> ConnectionAttacks() {
    return {{"bare_udp_requests", BareRequests},
            {"many_udp_connections", ManyConnections},
            {"oversized_udp_messages", Oversized},
            {"broken_utf8_names", BrokenNames}};
}

}  // namespace bench::siege
