/*
 * Sends a running server malformed, oversized, endless or unread traffic and checks that it drops
 * the sender or bounds what he leaves behind. The fixture keeps four clients connected, two to a
 * room, and the tests add more as they need them. Stepping the rig runs the hook set in SetUp,
 * which has one client next door speak, counts what the other heard and samples the heap. TearDown
 * compares those counts and the memory growth, so each test checks them too without saying so.
 */
#include <malloc.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <random>

#include "tests/server/server_rig.h"
#include "wire/encoding.h"
#include "wire/room/room_cache.h"

namespace {

using namespace support;
using namespace wire;

double HeapMegabytes() {
    // uordblks counts the bytes in use inside the malloc arenas and hblkhd those in blocks mapped
    // on their own, as large buffers are. Leaving either out would hide part of the growth.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// An offender shares a room with a bystander while two others play next door. Whatever he does, only he may suffer.
class Abuse : public testing::Test, public ServerRig {
protected:
    void SetUp() override {
        eachFrame = [this] {
            // The clients share the server's process, so replies they kept would be measured as if
            // the server held them.
            bystander.replies.clear();
            offender.replies.clear();
            peakMegabytes_ = std::max(peakMegabytes_, HeapMegabytes());
            heard_ += neighbour_.Take<Raised>().size();
            player_.Send(Raise{CustomEvent{1}});
            ++said_;
        };
    }

    void TearDown() override {
        // With the hook gone nothing more is said, and one more step brings in the event sent in
        // the last frame.
        eachFrame = {};
        Step();
        EXPECT_EQ(heard_ + neighbour_.Take<Raised>().size(), said_) << "the other room must play on";
        EXPECT_FALSE(bystander.lost || player_.lost || neighbour_.lost);
        EXPECT_LT(peakMegabytes_ - startMegabytes_, 32);
    }

    void ExpectThrownOut(DisconnectCause cause) {
        EXPECT_TRUE(WaitUntil([&] { return offender.lost.has_value(); }));
        EXPECT_EQ(offender.lost, cause);
    }

    RawClient& offender = Join("Offender");
    RawClient& bystander = Join("Bystander");

private:
    RawClient& player_ = Join("Player", "next door");
    RawClient& neighbour_ = Join("Neighbour", "next door");
    std::size_t said_ = 0, heard_ = 0;
    // Initialized after the four joins above, so the baseline already includes what those
    // connections cost.
    double startMegabytes_ = HeapMegabytes(), peakMegabytes_ = 0;
};

TEST_F(Abuse, MalformedMessages) {
    Bytes truncated = EncodeRequest(Raise{CustomEvent{1, "content"}});
    truncated.resize(truncated.size() - 5);
    Bytes noise(500);
    std::ranges::generate(noise, std::mt19937(1));
    const Bytes deeplyNested(50'000, 0x91);
    // The last message is well formed, but Join has already said hello, so it arrives as a second
    // one.
    for (const Bytes& bytes : {truncated, noise, deeplyNested, EncodeRequest(Hello{.region = "us"})}) {
        RawClient& sender = Join("Sender");
        sender.SendBytes(bytes);
        Wait(0.5);
        EXPECT_EQ(sender.lost, DisconnectCause::ProtocolViolation);
    }
}

TEST_F(Abuse, BadOrMissingHellos) {
    // The empty optional stands for a client that connects and then says nothing.
    const std::pair<std::optional<Request>, DisconnectCause> cases[] = {
        {Ping{}, DisconnectCause::ProtocolViolation},
        {Hello{.protocol = kProtocolVersion + 1, .region = "us"}, DisconnectCause::IncompatibleProtocol},
        {Hello{.region = "moon"}, DisconnectCause::InvalidRegion},
        {Hello{.region = "us", .userId = std::string(5000, 'x')}, DisconnectCause::InvalidUserId},
        {std::nullopt, DisconnectCause::Timeout},
    };
    for (const auto& [first, cause] : cases) {
        RawClient& stranger = Dial();
        if (first) stranger.Send(*first);
        WaitUntil([&] { return stranger.lost.has_value(); });
        EXPECT_EQ(stranger.lost, cause);
    }
}

TEST_F(Abuse, RandomDatagrams) {
    const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    const sockaddr_in target{AF_INET, htons(server->UdpPort()), {htonl(INADDR_LOOPBACK)}};
    std::mt19937 random(1);
    for (int count = 0; count < 6000; ++count) {
        Bytes noise(count % 50 == 0 ? 6000 : random() % 60);
        // std::ref keeps one generator running through the whole test. A copy would be advanced
        // and thrown away, and the next datagram would draw much the same bytes again.
        std::ranges::generate(noise, std::ref(random));
        sendto(socket, noise.data(), noise.size(), 0, reinterpret_cast<const sockaddr*>(&target), sizeof target);
        if (count % 100 == 0) Step(1);
    }
    close(socket);
    EXPECT_EQ(server->ConnectionCount(), 4u);
}

TEST_F(Abuse, AnOversizedMessage) {
    offender.Send(Raise{CustomEvent{1, Bytes(2 << 20)}});
    ExpectThrownOut(DisconnectCause::ProtocolViolation);
    EXPECT_TRUE(WaitUntil([&] { return server->ConnectionCount() == 3; }));
}

TEST_F(Abuse, AFloodOfSmallMessages) {
    for (int count = 0; count < 50'000; ++count) offender.Send(Raise{CustomEvent{1}});
    ExpectThrownOut(DisconnectCause::LimitExceeded);
}

TEST_F(Abuse, AFloodOfBytes) {
    // This is 6,000,000 bytes in just 100 messages, so the limit met here is on volume rather than
    // on count.
    for (int count = 0; count < 100; ++count) offender.Send(Raise{CustomEvent{1, Bytes(60'000)}});
    ExpectThrownOut(DisconnectCause::LimitExceeded);
}

TEST_F(Abuse, AClientThatNeverReads) {
    deaf = &offender;
    for (int frame = 0; frame < 600 && server->ConnectionCount() == 4; ++frame) {
        // He keeps sending so that silence is not what ends his connection. What builds up is the
        // 2,000-byte event he leaves unread in each frame.
        offender.Send(States{}, Delivery::Latest);
        offender.Flush();
        bystander.Send(Raise{CustomEvent{1, Bytes(2000)}});
        Step(1);
    }
    EXPECT_EQ(server->ConnectionCount(), 3u);
}

TEST_F(Abuse, ACacheFilledWithoutEnd) {
    bystander.Send(Raise{CustomEvent{2}, Receivers::Others, Caching::RoomGlobal});
    // Slowly enough to be no flood.
    for (int frame = 0; frame < 3000 && !offender.lost; ++frame) {
        offender.Send(Raise{CustomEvent{1, Bytes(1500)}, Receivers::Others, Caching::RoomGlobal});
        Step(1);
    }
    EXPECT_EQ(offender.lost, DisconnectCause::LimitExceeded);
    // The bystander's event outlives the offender, whose own cached events went with him.
    EXPECT_THAT(TakeActions(Join("Late")), testing::ElementsAre("2 event 2"));
}

TEST_F(Abuse, ACacheFilledOverManyVisits) {
    // One visit caches 12 x 50,000 = 600,000 bytes and the twelve together 7.2 million, so a limit
    // on a single visit would not bound the room.
    for (int visit = 0; visit < 12; ++visit) {
        for (int count = 0; count < 12; ++count) {
            offender.Send(Raise{CustomEvent{1, Bytes(50'000)}, Receivers::Others, Caching::RoomGlobal});
        }
        offender.Send(LeaveRoom{});
        offender.Send(EnterRoom{EnterMode::Join, "room"});
        Wait(6);
    }
    RawClient& late = Join("Late");
    Wait(3);
    EXPECT_THAT(TakeActions(late).size(),
                testing::AllOf(testing::Gt(0u), testing::Le(2 * RoomCache::kMaxOrphanBytes / 50'000)));
}

TEST_F(Abuse, PropertiesCannotLockOthersOut) {
    Value deep = 1;
    for (int depth = 0; depth < kMaxValueDepth - 2; ++depth) deep = Array(1, deep);
    offender.Send(SetProperties{kSenderItself, {{"deep", deep}}});
    for (int count = 0; count < 1000; ++count) {
        for (const int target : {kRoomItself, kSenderItself})
            offender.Send(SetProperties{target, {{std::to_string(count), 1}}});
    }
    Wait(1);
    // A newcomer must still be let in after 2,000 small property changes, and the nested value
    // must survive the trip inside his reply.
    EXPECT_TRUE(Join("Late").Take<Entered>().at(0).players.at(0).properties.Has("deep"));
}

}  // namespace
