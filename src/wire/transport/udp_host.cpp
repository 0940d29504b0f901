#include "wire/transport/udp_host.h"

#include <enet/enet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>

#include "wire/byte_io.h"
#include "wire/transport/fragment_guard.h"
#include "wire/transport/handshake_guard.h"

namespace wire {
namespace {

using namespace std::chrono_literals;

/// One for each Delivery.
constexpr int kChannels = 2;
/// Messages are gathered up to this size, which for unreliable ones keeps them in one datagram.
constexpr std::size_t kGatherBytes[kChannels] = {16 * 1024, 1200};
constexpr enet_uint32 kPacketFlags[kChannels] = {ENET_PACKET_FLAG_RELIABLE, ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT};
constexpr std::size_t kFramingBytes = 8;
/// Sent but not acknowledged, or received but not fetched.
constexpr std::size_t kMaxBacklogBytes = 24 << 20;
constexpr std::size_t kMaxWaitingRequestBytes = 1 << 20;
/// What a queued packet costs beyond its payload.
constexpr std::size_t kPacketOverhead = 160;
/// Far above what the games on one computer, or behind one home router, need.
constexpr std::size_t kMaxPeersPerAddress = 64;
constexpr int kServerSocketBytes = 4 << 20;
/// A round reads up to 256 datagrams. The bound keeps a flood from holding up the caller.
constexpr int kMaxRoundsPerReceive = 32;
constexpr int kProbeAfterMs = 2000, kProbeIntervalMs = 250;
constexpr double kMaxTimeStep = 1.0;
constexpr auto kKeepAliveInterval = 250ms;
/// The longest wait before a reliable command is sent again, unless the link's own round trip is longer.
constexpr enet_uint32 kMaxRepeatMs = 1000;

/// The library has one clock for the whole process, which each host sets to its own time before using it.
std::mutex libraryMutex;

struct PacketDeleter {
    void operator()(ENetPacket* packet) const { enet_packet_destroy(packet); }
};

struct Peer {
    PeerId id = 0;
    ENetPeer* native = nullptr;
    bool connected = false;
    enet_uint32 since = 0, probedAt = 0;
    std::size_t backlog = 0;
    Bytes gathered[kChannels];
};

struct Arrival {
    enum class Type { Connected, Packet, Lost } type;
    PeerId peer = 0;
    Address address = {};
    DisconnectCause cause = DisconnectCause::Timeout;
    std::unique_ptr<ENetPacket, PacketDeleter> packet = {};
};

ENetAddress ToNative(const Address& address) {
    return {address.host, static_cast<enet_uint16>(address.port)};
}

}  // namespace

class UdpHost::Implementation {
public:
    Implementation(const ENetAddress* listen, std::size_t maxPeers)
        : host(enet_host_create(listen, maxPeers, kChannels, 0, 0)) {
        if (!host) throw std::runtime_error(std::strerror(errno));
        fcntl(host->socket, F_SETFD, FD_CLOEXEC);
    }

    ~Implementation() {
        keepAlive = {};
        enet_host_destroy(host);
    }

    [[nodiscard]] std::unique_lock<std::mutex> Lock() const {
        std::unique_lock lock(libraryMutex);
        enet_time_set(Milliseconds());
        return lock;
    }

    enet_uint32 Milliseconds() const { return static_cast<enet_uint32>(static_cast<std::uint64_t>(seconds * 1000)); }

    Peer* Find(PeerId id) {
        const auto found = peers.find(id);
        return found == peers.end() ? nullptr : &found->second;
    }

    void Add(ENetPeer* native) {
        const PeerId id = nextId++;
        peers[id] = {.id = id, .native = native, .since = Milliseconds()};
        native->data = reinterpret_cast<void*>(id);
    }

    /// Ends the connection in the library; the handler hears of it with the next arrivals.
    void Lose(Peer& peer, DisconnectCause cause) {
        Release(peer, cause);
        arrivals.push_back({.type = Arrival::Type::Lost, .peer = peer.id, .cause = cause});
    }

    static void Release(Peer& peer, DisconnectCause cause) {
        if (!peer.native) return;
        peer.native->data = nullptr;
        enet_peer_disconnect_now(std::exchange(peer.native, nullptr), static_cast<enet_uint32>(cause));
    }

    /// The library doubles the wait before each repeat of a lost command and gives up on the peer once a command has
    /// gone unanswered for ENET_PEER_TIMEOUT_MAXIMUM, so on a lossy link a handful of losses in a row would end a
    /// healthy connection. Capping the wait keeps the repeats coming while the link lives.
    void KeepRepeatsFrequent() const {
        for (ENetPeer* native = host->peers; native < host->peers + host->peerCount; ++native) {
            if (native->state == ENET_PEER_STATE_DISCONNECTED) continue;
            const enet_uint32 cap =
                std::max(kMaxRepeatMs, 2 * (native->roundTripTime + 4 * native->roundTripTimeVariance));
            for (ENetList* list : {&native->sentReliableCommands, &native->outgoingCommands}) {
                for (ENetListIterator node = enet_list_begin(list); node != enet_list_end(list);
                     node = enet_list_next(node)) {
                    auto* command = reinterpret_cast<ENetOutgoingCommand*>(node);
                    command->roundTripTimeout = std::min(command->roundTripTimeout, cap);
                }
            }
            if (!enet_list_empty(&native->sentReliableCommands)) {
                const auto* oldest =
                    reinterpret_cast<const ENetOutgoingCommand*>(enet_list_front(&native->sentReliableCommands));
                native->nextTimeout = oldest->sentTime + oldest->roundTripTimeout;
            }
        }
    }

    /// Runs the protocol once. On a connecting host it touches no Peer, so the keep-alive thread may call it.
    void Service() {
        GuardFindings findings{.handshakes = handshakes.get()};
        // Only a listening host acts on offenders here; a connecting one may be serviced by its keep-alive thread.
        if (handshakes) ReportGuardFindings(&findings);
        ENetEvent event;
        for (int found = enet_host_service(host, &event, 0); found > 0; found = enet_host_check_events(host, &event)) {
            if (event.type == ENET_EVENT_TYPE_CONNECT && !event.peer->data) Add(event.peer);
            const auto id = reinterpret_cast<PeerId>(event.peer->data);
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                unfetchedBytes += event.packet->dataLength + kPacketOverhead;
                arrivals.push_back({.type = Arrival::Type::Packet, .peer = id});
                arrivals.back().packet.reset(event.packet);
            } else if (event.type == ENET_EVENT_TYPE_CONNECT) {
                // Left alone, the library drops states whenever the round trip wavers, and gives up on a quick link
                // sooner than kTimeoutSeconds.
                event.peer->packetThrottleDeceleration = 0;
                enet_peer_timeout(event.peer, 0, ENET_PEER_TIMEOUT_MAXIMUM, ENET_PEER_TIMEOUT_MAXIMUM);
                const Address address{event.peer->address.host, event.peer->address.port};
                arrivals.push_back({.type = Arrival::Type::Connected, .peer = id, .address = address});
            } else {
                event.peer->data = nullptr;
                const auto cause = event.data ? static_cast<DisconnectCause>(event.data) : DisconnectCause::Timeout;
                arrivals.push_back({.type = Arrival::Type::Lost, .peer = id, .cause = cause});
            }
        }
        ReportGuardFindings(nullptr);
        for (ENetPeer* offender : findings.offenders) {
            if (Peer* peer = offender->data ? Find(reinterpret_cast<PeerId>(offender->data)) : nullptr;
                peer && IsLive(*peer))
                Lose(*peer, DisconnectCause::ProtocolViolation);
        }
    }

    /// Whether the library's slot is still this peer's: it frees and reuses slots before we have fetched the news.
    static bool IsLive(Peer& peer) {
        if (peer.native && reinterpret_cast<PeerId>(peer.native->data) != peer.id) peer.native = nullptr;
        return peer.native != nullptr;
    }

    void WatchSilentPeers() {
        const enet_uint32 now = Milliseconds();
        if (handshakes) handshakes->Watch(*host, now);
        for (auto& [id, peer] : peers) {
            if (!IsLive(peer)) continue;
            const enet_uint32 heard = peer.native->lastReceiveTime ? peer.native->lastReceiveTime : peer.since;
            const auto silence = static_cast<std::int32_t>(now - heard);
            if (silence >= kTimeoutSeconds * 1000) {
                Lose(peer, peer.connected ? DisconnectCause::Timeout : DisconnectCause::ServerUnreachable);
            } else if (silence > kProbeAfterMs && now - peer.probedAt >= kProbeIntervalMs) {
                // The library repeats ever more slowly, so a few losses in a row would pass for a dead peer.
                peer.probedAt = now;
                enet_peer_ping(peer.native);
            }
        }
    }

    void Queue(Peer& peer, int channel) {
        Bytes& gathered = peer.gathered[channel];
        if (!gathered.empty() && IsLive(peer)) {
            ENetPacket* packet = enet_packet_create(gathered.data(), gathered.size(), kPacketFlags[channel]);
            peer.backlog += gathered.size() + kPacketOverhead;
            packet->userData = &peer;
            packet->freeCallback = [](ENetPacket* freed) {
                static_cast<Peer*>(freed->userData)->backlog -= freed->dataLength + kPacketOverhead;
            };
            ++totals.packetsOut;
            totals.bytesOut += std::ssize(gathered);
            if (enet_peer_send(peer.native, channel, packet) != 0) enet_packet_destroy(packet);
            if (peer.backlog > kMaxBacklogBytes) Lose(peer, DisconnectCause::LimitExceeded);
        }
        gathered.clear();
        if (gathered.capacity() > kGatherBytes[0]) gathered.shrink_to_fit();
    }

    void Forget(PeerId id, DisconnectCause cause) {
        const auto lock = Lock();
        if (Peer* peer = Find(id); peer && IsLive(*peer)) Release(*peer, cause);
        peers.erase(id);
    }

    void Report(const Arrival& arrival, Handler& handler) {
        Peer* peer = Find(arrival.peer);
        if (!peer) return;
        if (arrival.type == Arrival::Type::Connected) {
            peer->connected = true;
            handler.OnPeerConnected(arrival.peer, arrival.address);
        } else if (arrival.type == Arrival::Type::Packet) {
            ReportMessages(arrival.peer, {arrival.packet->data, arrival.packet->dataLength}, handler);
        } else {
            Forget(arrival.peer, arrival.cause);
            handler.OnPeerLost(arrival.peer, arrival.cause);
        }
    }

    /// A packet is a run of length-prefixed messages; an empty one says goodbye.
    void ReportMessages(PeerId id, std::span<const std::uint8_t> packet, Handler& handler) {
        ++totals.packetsIn;
        totals.bytesIn += std::ssize(packet);
        ByteReader reader(packet);
        do {
            const auto message = reader.Block();
            if (message.empty()) {
                const auto cause =
                    reader.Failed() ? DisconnectCause::ProtocolViolation : DisconnectCause::DisconnectByClientLogic;
                Forget(id, cause);
                handler.OnPeerLost(id, cause);
                return;
            }
            ++totals.messagesIn;
            handler.OnPeerMessage(id, message);
        } while (!reader.AtEnd() && Find(id));
    }

    bool WaitForDatagram(int milliseconds) const {
        pollfd socket{.fd = host->socket, .events = POLLIN};
        return poll(&socket, 1, milliseconds) > 0;
    }

    void RunKeepAlive(const std::stop_token& stop) {
        std::mutex mutex;
        std::condition_variable_any never;
        std::unique_lock sleeping(mutex);
        while (!never.wait_for(sleeping, stop, kKeepAliveInterval, [&] { return stop.stop_requested(); })) {
            if (attended.exchange(false)) continue;
            // The host's time stands still here, so this side acknowledges but never times out.
            const auto lock = Lock();
            if (unfetchedBytes < kMaxBacklogBytes) Service();
            KeepRepeatsFrequent();
        }
    }

    ENetHost* const host;
    /// The library takes a time of 0 for "never".
    double seconds = 1.0;
    std::optional<double> callersTime;
    PeerId nextId = kServer;
    std::unordered_map<PeerId, Peer> peers;
    std::vector<PeerId> unflushed;
    std::vector<Arrival> arrivals;
    std::size_t unfetchedBytes = 0;
    Totals totals;
    std::atomic<bool> attended = true;
    /// Only on a listening host.
    std::unique_ptr<HandshakeGuard> handshakes;
    std::jthread keepAlive;
};

UdpHost::UdpHost(std::unique_ptr<Implementation> implementation) : self_(std::move(implementation)) {}
UdpHost::UdpHost(UdpHost&&) noexcept = default;
UdpHost::~UdpHost() = default;

UdpHost UdpHost::Listen(const Address& address, bool limitPerAddress) {
    const ENetAddress native = ToNative(address);
    auto self = std::make_unique<Implementation>(&native, ENET_PROTOCOL_MAXIMUM_PEER_ID);
    self->host->maximumPacketSize = kMaxRequestBytes + kFramingBytes;
    self->host->maximumWaitingData = kMaxWaitingRequestBytes;
    GuardAgainstBadFragments(*self->host);
    self->handshakes = std::make_unique<HandshakeGuard>(*self->host);
    if (limitPerAddress) self->host->duplicatePeers = kMaxPeersPerAddress;
    enet_socket_set_option(self->host->socket, ENET_SOCKOPT_RCVBUF, kServerSocketBytes);
    enet_socket_set_option(self->host->socket, ENET_SOCKOPT_SNDBUF, kServerSocketBytes);
    return UdpHost(std::move(self));
}

UdpHost UdpHost::Connect(const Address& server, const Address& from) {
    const ENetAddress local = ToNative(from);
    auto self = std::make_unique<Implementation>(from.host != 0 ? &local : nullptr, 1);
    // Nobody may connect to a client.
    self->host->duplicatePeers = 0;
    const ENetAddress native = ToNative(server);
    self->Add(enet_host_connect(self->host, &native, kChannels, 0));
    return UdpHost(std::move(self));
}

void UdpHost::KeepAliveInBackground() {
    self_->keepAlive = std::jthread([self = self_.get()](const std::stop_token& stop) { self->RunKeepAlive(stop); });
}

void UdpHost::Receive(double now, Handler& handler) {
    self_->attended = true;
    {
        const auto lock = self_->Lock();
        self_->seconds += std::clamp(now - self_->callersTime.value_or(now), 0.0, kMaxTimeStep);
        self_->callersTime = now;
    }
    for (int round = 0; round < kMaxRoundsPerReceive; ++round) {
        std::vector<Arrival> arrivals;
        {
            const auto lock = self_->Lock();
            self_->Service();
            if (round == 0) {
                self_->KeepRepeatsFrequent();
                self_->WatchSilentPeers();
            }
            arrivals.swap(self_->arrivals);
            self_->unfetchedBytes = 0;
        }
        for (const Arrival& arrival : arrivals) self_->Report(arrival, handler);
        if (!self_->WaitForDatagram(0)) break;
    }
}

void UdpHost::Send(PeerId id, std::span<const std::uint8_t> message, Delivery delivery) {
    Peer* peer = self_->Find(id);
    if (!peer || !peer->connected) return;
    const int channel = static_cast<int>(delivery);
    Bytes& gathered = peer->gathered[channel];
    if (gathered.empty()) {
        self_->unflushed.push_back(id);
    } else if (gathered.size() + message.size() > kGatherBytes[channel]) {
        const auto lock = self_->Lock();
        self_->Queue(*peer, channel);
    }
    ++self_->totals.messagesOut;
    AppendBlock(gathered, message);
}

void UdpHost::Flush() {
    if (self_->unflushed.empty()) return;
    const auto lock = self_->Lock();
    for (const PeerId id : self_->unflushed) {
        Peer* peer = self_->Find(id);
        for (int channel = 0; peer && channel < kChannels; ++channel) self_->Queue(*peer, channel);
    }
    self_->unflushed.clear();
    enet_host_flush(self_->host);
    self_->KeepRepeatsFrequent();
}

void UdpHost::Close(PeerId id) {
    // The library's own goodbye makes the other side throw away what it has not fetched yet, so ours travels in line.
    Send(id, {}, Delivery::Reliable);
    Flush();
    const auto lock = self_->Lock();
    if (Peer* peer = self_->Find(id); peer && Implementation::IsLive(*peer)) {
        peer->native->data = nullptr;
        enet_peer_reset(peer->native);
    }
    self_->peers.erase(id);
}

void UdpHost::Drop(PeerId id, DisconnectCause cause) {
    self_->Forget(id, cause);
}

void UdpHost::WaitForTraffic(double seconds) const {
    self_->WaitForDatagram(static_cast<int>(seconds * 1000));
}

int UdpHost::Descriptor() const {
    return self_->host->socket;
}

int UdpHost::Port() const {
    return self_->host->address.port;
}

const UdpHost::Totals& UdpHost::Traffic() const {
    return self_->totals;
}

}  // namespace wire
