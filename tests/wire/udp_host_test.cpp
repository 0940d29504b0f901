#include <arpa/inet.h>
#include <enet/enet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <list>

#include "wire/transport/udp_host.h"

namespace {

using namespace wire;

/// Remembers what a host heard.
struct Ear : UdpHost::Handler {
    void OnPeerConnected(PeerId, const Address&) override { ++connected; }
    void OnPeerMessage(PeerId, std::span<const std::uint8_t>) override {}
    void OnPeerLost(PeerId, DisconnectCause cause) override { lost.push_back(cause); }

    int connected = 0;
    std::vector<DisconnectCause> lost;
};

struct Client {
    explicit Client(int port) : host(UdpHost::Connect(Address::Loopback(port))) {}
    UdpHost host;
    Ear ear;
};

/// A listening host and its clients over loopback, on one simulated clock.
class Transport : public testing::Test {
protected:
    void Listen(bool limitPerAddress) { server.emplace(UdpHost::Listen(Address::Loopback(0), limitPerAddress)); }

    Client& Dial() { return clients.emplace_back(server->Port()); }

    void Step(int frames = 1) {
        for (; frames > 0; --frames) {
            now += 1.0 / 60;
            if (eachFrame) eachFrame();
            for (Client& client : clients) {
                client.host.Receive(now, client.ear);
                client.host.Flush();
            }
            server->Receive(now, heard);
            server->Flush();
        }
    }

    std::optional<UdpHost> server;
    Ear heard;
    std::list<Client> clients;
    std::function<void()> eachFrame;
    double now = 0;
};

/// Asks to connect with one datagram, as the library's first would, and never answers the reply.
class BareRequests {
public:
    explicit BareRequests(int port) : socket_(::socket(AF_INET, SOCK_DGRAM, 0)) {
        to_.sin_family = AF_INET;
        to_.sin_port = htons(static_cast<std::uint16_t>(port));
        to_.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    }
    ~BareRequests() { ::close(socket_); }

    void Send(int count) {
        for (int sent = 0; sent < count; ++sent) {
            struct [[gnu::packed]] {
                ENetProtocolHeader header;
                ENetProtocolConnect connect;
            } datagram{};
            datagram.header.peerID =
                htons(static_cast<std::uint16_t>(ENET_PROTOCOL_MAXIMUM_PEER_ID) | ENET_PROTOCOL_HEADER_FLAG_SENT_TIME);
            ENetProtocolConnect& connect = datagram.connect;
            connect.header.command =
                static_cast<std::uint8_t>(ENET_PROTOCOL_COMMAND_CONNECT) | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE;
            connect.header.channelID = 0xFF;
            connect.header.reliableSequenceNumber = htons(1);
            connect.incomingSessionID = connect.outgoingSessionID = 0xFF;
            connect.mtu = htonl(ENET_HOST_DEFAULT_MTU);
            connect.windowSize = htonl(ENET_PROTOCOL_MAXIMUM_WINDOW_SIZE);
            connect.channelCount = htonl(2);
            connect.packetThrottleInterval = htonl(ENET_PEER_PACKET_THROTTLE_INTERVAL);
            connect.packetThrottleAcceleration = connect.packetThrottleDeceleration = htonl(2);
            // A new one each time, so that the host takes each for a new peer.
            connect.connectID = htonl(++serial_);
            ::sendto(socket_, &datagram, sizeof datagram, 0, reinterpret_cast<const sockaddr*>(&to_), sizeof to_);
        }
    }

private:
    int socket_;
    sockaddr_in to_{};
    std::uint32_t serial_ = 0;
};

TEST_F(Transport, AnOversizedMessageIsAProtocolViolationOnBothSides) {
    Listen(true);
    Client& client = Dial();
    Step(10);
    ASSERT_EQ(heard.connected, 1);
    client.host.Send(UdpHost::kServer, Bytes(70 * 1024), Delivery::Reliable);
    for (int frame = 0; frame < 120 && heard.lost.empty(); ++frame) Step();
    EXPECT_THAT(heard.lost, testing::ElementsAre(DisconnectCause::ProtocolViolation));
}

TEST_F(Transport, AFloodOfBareRequestsShutsNobodyOut) {
    // Without the limit per address, the flood from one address stands for one from many.
    Listen(false);
    BareRequests flood(server->Port());
    eachFrame = [&] { flood.Send(100); };
    Step(60);
    Dial();
    Step(30);
    EXPECT_EQ(heard.connected, 1) << "a real player gets in while the flood goes on";
    eachFrame = {};
}

TEST_F(Transport, AnAddressHoldsAFewDozenConnectionsUnlessTheLimitIsOff) {
    for (const bool limited : {true, false}) {
        clients.clear();
        heard = {};
        Listen(limited);
        for (int count = 0; count < 80; ++count) Dial();
        Step(60);
        EXPECT_EQ(heard.connected, limited ? 64 : 80) << "even on loopback";
    }
}

}  // namespace
