/*
 * Tests the realtime client, reached through the static Network functions, against a server that
 * the rig runs in steps. Raw clients play the other people and speak in wire messages, while a log
 * turns the callbacks into lines such as "joined" or "Me {Kills: 1}". The tests compare these
 * lines in order, so a callback that is missing, repeated or out of turn fails. News gives answers
 * time to arrive, whereas log.Take shows what has been reported already.
 */
#include <thread>

#include "tests/online/network_test.h"

namespace {

using namespace online;
using support::RawClient;
using testing::ElementsAre;
using testing::IsEmpty;

using RealtimeClient = support::NetworkTest;

TEST_F(RealtimeClient, GoesFromTheLobbyThroughARoomAndBack) {
    RawClient& host = rig.Join("Host", "room", {.maxPlayers = 4, .properties = {{"map", "x"}}});
    rig.Wait(0.5);
    Connect();
    Network::JoinLobby();
    // The second request must not add another "lobby" line to the news.
    Network::JoinLobby();
    EXPECT_THAT(News(), ElementsAre("connected", "ready", "lobby", "1 rooms"));
    EXPECT_EQ(Network::Region(), "us");
    EXPECT_EQ(Network::CountOfPlayers(), 2);

    EXPECT_TRUE(Network::FindFriends({"Host"}));
    EXPECT_THAT(News(), ElementsAre("friend in room"));
    EXPECT_FALSE(Network::FindFriends({"Host"})) << "asking again on every answer must not become a flood";

    Network::CreateRoom("room");
    EXPECT_THAT(News(), ElementsAre("create: A room with this name already exists."));
    EXPECT_TRUE(Network::InLobby());

    // Set before joining, this travels with the join: the host finds it in the message that
    // announces the player, and no change is reported. The next property is written while the join
    // is under way and shows up as a change after "joined".
    Network::LocalPlayer().SetProperty("before", 1);
    Network::JoinRoom("room");
    Network::LocalPlayer().SetProperty("during", 2);
    EXPECT_THAT(News(), ElementsAre("joined", "Me {during: 2}"));
    EXPECT_EQ(Network::CurrentRoom().Properties().Get("map", ""), "x");
    EXPECT_EQ(Network::MasterClient().NickName(), "Host");
    EXPECT_EQ(Network::MasterClient().UserId(), "");
    EXPECT_EQ(host.Take<wire::PlayerEntered>().at(0).properties.Get<int>("before"), 1);

    host.Close();
    EXPECT_THAT(News(), ElementsAre("Me is master", "Host left"));
    Network::LeaveRoom();
    EXPECT_THAT(News(), ElementsAre("left", "ready"));
    EXPECT_TRUE(Network::LocalPlayer().Properties().Empty());
    Network::Disconnect();
    EXPECT_THAT(News(), ElementsAre("DisconnectByClientLogic"));
    EXPECT_EQ(rig.server->ConnectionCount(), 0u);
}

TEST_F(RealtimeClient, CreatesARoomStraightAfterLeavingOne) {
    Join();
    Network::LeaveRoom();
    // Asked for without waiting for the departure to finish, so the client has to hold the request
    // until it can be sent. No "ready" is reported in between.
    Network::CreateRoom("second");
    EXPECT_THAT(News(), ElementsAre("left", "created", "joined"));
    EXPECT_EQ(Network::CurrentRoom().Name(), "second");
    EXPECT_EQ(Network::PlayerList().size(), 1u);
}

TEST_F(RealtimeClient, WritesShowWhenConfirmed) {
    Join();
    const Room& room = Network::CurrentRoom();
    room.SetProperties({{"a", 1}, {"b", 2}});
    room.SetProperty("a", 1);
    // The second argument names the values the room must have for the write to count. Here b is 2
    // and not 3, so nothing changes and no line follows. Writing a again with the same value, just
    // before, does give a line.
    room.SetProperties({{"a", 9}}, {{"b", 3}});
    room.SetOpen(false);
    // Both additions are requested before either is confirmed, yet they must give 1 and then 2.
    // Adding to the last confirmed value each time would give 1 twice.
    for (int kill = 0; kill < 2; ++kill) Network::LocalPlayer().AddToProperty("Kills", 1);
    EXPECT_FALSE(room.Properties().Has("a"));
    EXPECT_THAT(News(), ElementsAre("room {a: 1, b: 2}", "room {a: 1}", "room {$open: false}", "Me {Kills: 1}",
                                    "Me {Kills: 2}"));
    EXPECT_FALSE(room.IsOpen());
}

TEST_F(RealtimeClient, SaysWhyAConnectionEnded) {
    Network::ConnectToRegion("moon");
    EXPECT_THAT(News(), ElementsAre("InvalidRegion"));

    Join();
    // Steps the client alone, so the server says nothing. At 60 frames a second, 600 frames make
    // the ten seconds.
    for (int frame = 0; frame < 600; ++frame) Step();
    EXPECT_THAT(log.Take(), ElementsAre("left", "Timeout")) << "ten seconds without a word from the server";

    rig.Wait(10);
    Join();
    rig.server.reset();
    EXPECT_THAT(News(), ElementsAre("left", "ServerShutdown"));
    Network::Connect();
    EXPECT_THAT(News(), ElementsAre("ServerUnreachable"));
}

TEST_F(RealtimeClient, CountsItsTrafficAcrossConnections) {
    RawClient& other = rig.Join("Other", "room");
    Join();
    const Traffic before = Network::TrafficTotals();
    constexpr int kEvents = 20;
    for (int event = 0; event < kEvents; ++event) Network::RaiseEvent(1, std::string(500, 'x'));
    rig.Step(5);
    const Traffic after = Network::TrafficTotals();
    EXPECT_EQ(other.Take<wire::Raised>().size(), kEvents);
    EXPECT_GE(after.messagesOut - before.messagesOut, kEvents);
    EXPECT_GE(after.bytesOut - before.bytesOut, kEvents * 500);
    // Twenty messages may share packets, so one packet is all that can be demanded here, against
    // 20 messages and 10,000 bytes.
    EXPECT_GE(after.packetsOut - before.packetsOut, 1);
    EXPECT_GT(after.messagesIn, before.messagesIn) << "the service confirms and answers";
    EXPECT_GT(after.bytesIn, before.bytesIn);

    Network::Disconnect();
    rig.Step(5);
    EXPECT_GE(Network::TrafficTotals().bytesOut, after.bytesOut) << "a closed connection keeps its share";
    Connect();
    EXPECT_GT(Network::TrafficTotals().bytesOut, after.bytesOut);
}

TEST_F(RealtimeClient, APauseStopsAtOnceAndHoldsUntilTheSceneIsThere) {
    AddContent("scenes/arena.yaml", "{name: arena, objects: [{name: Floor}]}");
    RawClient& host = rig.Join("Host");
    Join();
    log.onLine = [](const std::string& line) {
        // The pause is set from within the callback for the first event, when the other two may
        // have arrived along with it. They have to wait all the same.
        if (line == "event 1") Network::SetMessageQueueRunning(false);
    };
    for (const std::uint8_t code : {1, 2, 3}) host.Send(wire::Raise{wire::CustomEvent{code}});
    // Three times the ten seconds after which silence ends a connection, so the client must keep
    // it alive while its queue stands still.
    rig.Wait(30);
    EXPECT_THAT(log.Take(), ElementsAre("event 1"));

    const auto load = engine::LoadSceneInBackground("arena");
    load->allowActivation = false;
    Network::SetMessageQueueRunning(true);
    // The queue runs again, but the scene is held back from activation, and events must wait for
    // it as well, because they could concern objects that are not there yet.
    EXPECT_THAT(News(), IsEmpty());
    load->allowActivation = true;
    rig.Wait(1);
    EXPECT_THAT(log.Take(), ElementsAre("event 2", "event 3"));
}

TEST_F(RealtimeClient, SurvivesALongBlockingLoad) {
    RawClient& host = rig.Join("Host");
    Join();
    host.Send(wire::Raise{wire::CustomEvent{1}});

    // The game runs no frame while the server's clock passes twice the timeout. Only this takes real time, because the
    // thread that keeps the connection alive sleeps on the machine's clock.
    constexpr double kBlockedSeconds = 2 * wire::kTimeoutSeconds;
    rig.eachFrame = [] { std::this_thread::sleep_for(std::chrono::milliseconds(4)); };
    rig.Wait(kBlockedSeconds);
    // The client gets the whole stretch as one long frame, as after a real blocking load, and must
    // not mistake it for a silent server.
    world->Step(kBlockedSeconds);
    rig.eachFrame = [this] { Step(); };
    rig.Wait(2);
    EXPECT_THAT(log.Take(), ElementsAre("event 1"));
    EXPECT_EQ(Network::PlayerList().size(), 2u);
}

TEST_F(RealtimeClient, MeasuresPingAndSharesTheClockOverASlowLink) {
    rig.server.emplace(server::ServerOptions{.link = wire::LinkConditions{.delaySeconds = 0.15, .loss = 0.1}});
    // The replacement server has its own address, so the options must follow it before anyone
    // connects.
    engine::Options().server = rig.server->Url();
    RawClient& host = rig.Join("Host");
    const double createdBy = rig.now;
    rig.Wait(5);
    Join();
    rig.Wait(10);
    // A delay of 0.15 seconds each way makes at least 300 ms for the round trip. The rest leaves
    // room for frames.
    EXPECT_THAT(Network::Ping(), testing::AllOf(testing::Ge(300), testing::Le(400)));

    // The room's clock started between the host's request and its answer.
    const double startedAt = host.Take<wire::Entered>().at(0).time / 1000.0;
    EXPECT_EQ(startedAt, 10'000);
    // The time is read when the host's join returns, but the room began a little earlier, on the
    // way. The 0.2 stands for that head start and 0.06 for the error allowed.
    EXPECT_NEAR(Network::Time() - startedAt, rig.now - createdBy + 0.2, 0.06);
}

TEST_F(RealtimeClient, OfflineModeAnswersAtOnce) {
    Network::SetOfflineMode(true);
    EXPECT_TRUE(Network::IsConnected());
    Network::JoinRandomRoom();
    Network::CreateRoom("Offline Room", {.properties = {{"score", 1}}});
    Network::CurrentRoom().AddToProperty("score", 2);
    Network::RaiseEvent(1, {}, {.receivers = Receivers::All});
    Network::RaiseEvent(2, {}, {.receivers = Receivers::Others});
    // Taken before any frame has run, so these answers must come from within the calls. The score
    // is 1 + 2 = 3.
    EXPECT_THAT(log.Take(),
                ElementsAre("ready", "random: No matching room was found.", "created", "joined", "room {score: 3}"));
    EXPECT_TRUE(Network::IsMasterClient());
    // The event raised to everyone comes back to the player in the next frames. The one for others
    // has no receiver in an offline room.
    EXPECT_THAT(News(), ElementsAre("event 1"));

    const double before = Network::Time();
    Wait(2);
    EXPECT_NEAR(Network::Time() - before, 2, 0.01);
    Network::SetOfflineMode(false);
    EXPECT_THAT(News(), ElementsAre("left"));
    EXPECT_FALSE(Network::IsConnected());
    EXPECT_EQ(rig.server->ConnectionCount(), 0u);
}

TEST_F(RealtimeClient, AFailingOrVanishingTargetDoesNotStopTheOthers) {
    auto vanishing = std::make_unique<support::CallbackLog>();
    support::CallbackLog last;
    // The first listener destroys the second during the round of callbacks and then throws. The
    // third must still hear "ready", and the error must end up in the log.
    log.onLine = [&](const std::string&) {
        vanishing.reset();
        throw std::runtime_error("broken listener");
    };
    Network::SetOfflineMode(true);
    EXPECT_THAT(last.Take(), ElementsAre("ready"));
    EXPECT_TRUE(support::LoggedError("broken listener"));
}

}  // namespace
