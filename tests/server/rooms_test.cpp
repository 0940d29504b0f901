/*
 * Checks the rules of rooms as clients see them: entry and refusal, the lobby list, properties,
 * authority over other players' things, the cache for latecomers, and delivery over a bad link.
 * Clients send requests, the rig steps the server and the clients, and Take hands over what has
 * arrived of one type, so each check sees only what came since the last. Players are numbered by
 * their order of joining, and the expected texts and numbers rest on that order.
 */
#include "tests/server/server_rig.h"

namespace {

using namespace support;
using namespace wire;
using testing::ElementsAre;
using testing::IsEmpty;

class Rooms : public testing::Test, public ServerRig {
protected:
    // Sends one request and gives its refusal, or nothing if none came within the step.
    std::optional<RoomError> Try(RawClient& client, EnterRoom request) {
        client.Send(std::move(request));
        Step();
        const auto refusals = client.Take<EnterRefused>();
        return refusals.empty() ? std::nullopt : std::optional(refusals[0].error);
    }

    /// "name:players" for each entry that has come, or "-name".
    std::vector<std::string> ListNews(RawClient& client) {
        // News of the list does not come at once, so each call waits first. One entry reads like
        // "a:1 {map: x}": the name, the players and the listed properties.
        Wait(0.4);
        std::vector<std::string> news;
        for (const RoomList& list : client.Take<RoomList>()) {
            for (const RoomInfo& room : list.rooms) {
                news.push_back(room.removedFromList ? "-" + room.name
                                                    : fmt::format("{}:{} {}", room.name, room.playerCount,
                                                                  Value(room.properties).ToString()));
            }
        }
        return news;
    }
};

TEST_F(Rooms, RefusalsCarryTheirCode) {
    Join("Ann", "full", {.maxPlayers = 1});
    Join("Bob", "closed", {.isOpen = false});
    Join("Eve", "hidden", {.isVisible = false});
    // A second connection of the user who already sits in "hidden". That room can be found by name
    // although it is not listed, hence UserAlreadyInside and not NotFound.
    RawClient& eve = Connect("Eve");
    EXPECT_EQ(Try(eve, {EnterMode::Join, "full"}), RoomError::Full);
    EXPECT_EQ(Try(eve, {EnterMode::JoinOrCreate, "closed"}), RoomError::Closed);
    EXPECT_EQ(Try(eve, {EnterMode::Join, "hidden"}), RoomError::UserAlreadyInside);
    EXPECT_EQ(Try(eve, {EnterMode::Join, "absent"}), RoomError::NotFound);
    EXPECT_EQ(Try(eve, {EnterMode::Create, "full"}), RoomError::NameTaken);
    EXPECT_EQ(Try(eve, {EnterMode::Create, ""}), RoomError::InvalidRequest);
    // Dan is in no room, so only the rooms themselves can rule out a match: one is full, one
    // closed and one hidden.
    EXPECT_EQ(Try(Connect("Dan"), {EnterMode::JoinRandom}), RoomError::NoMatch);
    // The refusals before this left Eve outside any room. This entry succeeds, and it is what
    // makes the next one fail.
    EXPECT_EQ(Try(eve, {EnterMode::Create, "new"}), std::nullopt);
    EXPECT_EQ(Try(eve, {EnterMode::Create, "second"}), RoomError::AlreadyInRoom);
}

TEST_F(Rooms, ARandomJoinFiltersOnListedProperties) {
    Join("Ann", "a", {.properties = {{"mode", "TDM"}, {"secret", 1}}, .lobbyKeys = {"mode"}});
    Join("Bob", "b", {.properties = {{"mode", "FFA"}}, .lobbyKeys = {"mode"}});
    RawClient& seeker = Connect("Seeker");
    // Room "a" does have this secret, but the key is not among its lobby keys, so a filter on it
    // matches nothing.
    EXPECT_EQ(Try(seeker, {EnterMode::JoinRandom, "", {.properties = {{"secret", 1}}}}), RoomError::NoMatch);
    EXPECT_EQ(Try(seeker, {EnterMode::JoinRandom, "", {.properties = {{"mode", "FFA"}}}}), std::nullopt);
    EXPECT_EQ(seeker.Take<Entered>().at(0).name, "b");
}

TEST_F(Rooms, TheLobbyGetsTheListAndThenItsChanges) {
    RawClient& host = Join("Ann", "a", {.properties = {{"map", "x"}, {"secret", 1}}, .lobbyKeys = {"map"}});
    Wait(0.4);
    RawClient& watcher = Connect("Watcher");
    watcher.Send(SetInLobby{});
    // Asking twice must still bring the list only once, as the single entry below shows.
    watcher.Send(SetInLobby{});
    EXPECT_THAT(ListNews(watcher), ElementsAre("a:1 {map: x}"));

    host.Send(SetProperties{kRoomItself, {{"secret", 2}}});
    // A change to a property that is not listed makes no news for the lobby.
    EXPECT_THAT(ListNews(watcher), IsEmpty());
    host.Send(SetProperties{kRoomItself, {{"map", "y"}}});
    EXPECT_THAT(ListNews(watcher), ElementsAre("a:1 {map: y}"));
    host.Send(SetRoomOption{RoomOption::Visible, false});
    EXPECT_THAT(ListNews(watcher), ElementsAre("-a"));
    host.Send(SetRoomOption{RoomOption::Visible, true});
    EXPECT_THAT(ListNews(watcher), ElementsAre("a:1 {map: y}"));
    EXPECT_EQ(watcher.Take<Counts>().back(), (Counts{1, 1, 1}));

    watcher.Send(FindFriends{{"Ann", "Watcher", "Nobody"}});
    Step();
    const auto friends = watcher.Take<FriendList>().at(0).friends;
    EXPECT_THAT(friends,
                ElementsAre(testing::FieldsAre("Ann", true, true, "a"), testing::FieldsAre("Watcher", true, false, ""),
                            testing::FieldsAre("Nobody", false, false, "")));
    // The host drops without leaving the room first; as its last player he takes it off the list
    // all the same.
    host.Close();
    EXPECT_THAT(ListNews(watcher), ElementsAre("-a"));
}

TEST_F(Rooms, APropertyWriteIsMeasuredByWhatItChanges) {
    RawClient& host = Join("Ann");
    const auto write = [&](Table changes) {
        // Old notices are dropped first, so the result tells whether this write was announced. A
        // refused write shows only by the lack of a notice.
        host.Take<PropertiesChanged>();
        host.Send(SetProperties{kRoomItself, std::move(changes)});
        Step();
        return !host.Take<PropertiesChanged>().empty();
    };
    EXPECT_TRUE(write({{"big", std::string(30'000, 'x')}}));
    // 30,000 and 3,000 characters pass the limit together. Once "big" has shrunk to 20,000 the
    // same write fits, as the total is then 23,000.
    EXPECT_FALSE(write({{"more", std::string(3'000, 'x')}})) << "beyond 32 KB for the room";
    EXPECT_TRUE(write({{"big", std::string(20'000, 'x')}}));
    EXPECT_TRUE(write({{"more", std::string(3'000, 'x')}}));
    EXPECT_FALSE(write({{"most", std::string(10'000, 'x')}}));
    // Removal and addition count as one change: without "big" the room holds 3,000 + 10,000
    // characters, although 33,000 were refused a line earlier.
    EXPECT_TRUE(write({{"big", nullptr}, {"most", std::string(10'000, 'x')}}));
    EXPECT_FALSE(write({{"big", std::string(20'000, 'x')}}));
    // The results are not looked at: "more" and "most" already take two places, so the last of
    // these writes may be refused. What counts is that the room is full afterwards.
    for (int key = 0; key < 255; ++key) write({{std::to_string(key), key}});
    EXPECT_FALSE(write({{"one too many", 1}}));
    // Taking one key out in the same write makes room for the new one.
    EXPECT_TRUE(write({{"0", nullptr}, {"in its place", 1}}));
}

TEST_F(Rooms, RegionsAndVersionsDoNotMeet) {
    Join("Ann");
    // The room's name is the same each time. Only the last client shares both region and version
    // with Ann, and only he finds it.
    EXPECT_EQ(Try(Connect("Bob", "eu"), {EnterMode::Join, "room"}), RoomError::NotFound);
    EXPECT_EQ(Try(Connect("Bob", "us", "2.0"), {EnterMode::Join, "room"}), RoomError::NotFound);
    EXPECT_EQ(Try(Connect("Bob"), {EnterMode::Join, "room"}), std::nullopt);
}

TEST_F(Rooms, AnEmptyRoomLivesForItsTimeToLive) {
    RawClient& ann = Join("Ann", "room", {.emptyRoomTtlMs = 2000});
    // Ann is the only player, so each leave empties the room. After 1 second it is still there;
    // she enters and leaves again, and 3 seconds are beyond its 2000 ms.
    for (const auto& [seconds, outcome] : {std::pair(1.0, std::optional<RoomError>()), {3.0, RoomError::NotFound}}) {
        ann.Send(LeaveRoom{});
        Wait(seconds);
        EXPECT_EQ(Try(ann, {EnterMode::Join, "room"}), outcome);
    }
}

TEST_F(Rooms, SimultaneousWritesCompareAndAdd) {
    RawClient& ann = Join("Ann", "room", {.properties = {{"state", 0}}});
    RawClient& bob = Join("Bob");
    for (RawClient* writer : {&ann, &bob}) {
        // Writes only if "state" is still 0. Both clients send before the step, so whichever write
        // the server handles second finds 1 and fails.
        writer->Send(SetProperties{kRoomItself, {{"state", 1}, {"by", writer == &ann}}, {{"state", 0}}});
        writer->Send(AddToProperty{kRoomItself, "score", 2});
        writer->Send(AddToProperty{kRoomItself, "score", 3});
    }
    Step();
    const auto changes = bob.Take<PropertiesChanged>();
    // Two clients send three writes each, and one compared write is dropped: 6 - 1 = 5.
    ASSERT_EQ(changes.size(), 5u) << "one of the two compared writes must fail";
    EXPECT_EQ(changes.front().changes.Size(), 2u);
    // A notice carries the new total and not the amount added: 2 + 3 from each client, from a
    // score that did not exist before, makes 10.
    EXPECT_EQ(changes.back().changes.Get<int>("score"), 10);
}

TEST_F(Rooms, NobodyActsForAnother) {
    RawClient& master = Join("Master", "room", {.properties = {{"map", "yard"}}, .masterKeys = {"map"}});
    RawClient& victim = Join("Victim");
    RawClient& rogue = Join("Rogue");
    RawClient& outsider = Join("Outsider", "elsewhere");
    RawClient& roomless = Connect("Roomless");
    // Joining order makes the master player 1, the victim 2 and the rogue 3; the targets, ids and
    // senders below use these numbers.
    const int victimView = kPlayerObjectIds.First(2), roomView = kRoomObjectIds.First(1);
    master.Send(Make(roomView, "bot"));
    victim.Send(Make(victimView, "soldier"));
    victim.Send(Buffered(victimView, "Kept"));
    Step();
    // Forgets everything received so far, so that whatever is found later was caused by the
    // attackers.
    victim.replies.clear();

    for (RawClient* attacker : {&rogue, &outsider, &roomless}) {
        attacker->Send(CloseConnection{2});
        attacker->Send(SetProperties{2, {{"Kills", -5}}});
        // "map" is the master's key, and "free" would be open to anybody. The write must fail as a
        // whole, since the victim is told of neither.
        attacker->Send(SetProperties{kRoomItself, {{"map", "nowhere"}, {"free", 1}}});
        attacker->Send(AddToProperty{kRoomItself, "map", 1});
        attacker->Send(AddToProperty{2, "Kills", -5});
        attacker->Send(SetRoomOption{RoomOption::Open, false});
        attacker->Send(Raise{Destruction{victimView}});
        attacker->Send(Raise{Destruction{roomView}});
        attacker->Send(RemoveBufferedCalls{victimView});
        attacker->Send(Make(victimView + 1, "impostor"));
        attacker->Send(Make(kRoomObjectIds.First(3), "room object"));
        attacker->Send(Raise{.action = CustomEvent{101}, .targets = {2}});
        attacker->Send(SetNickName{2, "Renamed"});
        attacker->Send(States{.sender = 2}, Delivery::Latest);
    }
    Step();
    // Of three times fourteen requests only the rogue's event, nickname and states reach the
    // victim. The last two claimed to come from player 2 and arrive as player 3's.
    EXPECT_THAT(TakeActions(victim), ElementsAre("3 event 101"))
        << "stamped with its true sender, and no master's star";
    EXPECT_THAT(victim.Take<SetNickName>(), ElementsAre(testing::Field(&SetNickName::actor, 3)));
    EXPECT_THAT(victim.Take<States>(), ElementsAre(testing::Field(&States::sender, 3)));
    EXPECT_EQ(victim.replies.size(), 0u);
    // A latecomer gets the cache as it was before: nothing was destroyed, no buffered call removed
    // and no forged object added.
    EXPECT_THAT(TakeActions(Join("Late")),
                testing::UnorderedElementsAre("1* make bot", "2 make soldier", "2 call Kept"));

    master.Send(SetProperties{kRoomItself, {{"map", "harbour"}}});
    victim.Send(SetProperties{kRoomItself, {{"free", 1}}});
    master.Send(CloseConnection{3});
    Step();
    EXPECT_EQ(victim.Take<PropertiesChanged>().size(), 2u) << "the master's key, and another from anybody";
    EXPECT_EQ(rogue.lost, DisconnectCause::ClosedByMaster);
    EXPECT_FALSE(victim.lost);
}

TEST_F(Rooms, TheCacheKeepsOnlyWhatStillHolds) {
    RawClient& master = Join("Master");
    RawClient& guest = Join("Guest");
    const int own = kPlayerObjectIds.First(1), bot = kRoomObjectIds.First(1), doomed = bot + 1, flag = 100, crate = 101;
    // "doomed" is made, called and destroyed, so it leaves nothing, and a call after its end is
    // dropped. 100 and 101 were never made here, so the destruction and the takeover themselves
    // must be kept for latecomers. The third event asks for no caching.
    for (const Request& request : std::vector<Request>{
             Make(own, "soldier"), Make(bot, "bot"), Make(doomed, "doomed"), Buffered(doomed, "OnDoomed"),
             Raise{Destruction{doomed}}, Buffered(doomed, "TooLate"), Buffered(bot, "OnBot"), Buffered(flag, "Stale"),
             RemoveBufferedCalls{flag}, Raise{Destruction{crate}}, Raise{Takeover{flag}},
             Raise{CustomEvent{1}, Receivers::All, Caching::Room},
             Raise{CustomEvent{2}, Receivers::All, Caching::RoomGlobal}, Raise{CustomEvent{3}, Receivers::All}}) {
        master.Send(request);
    }
    Step();
    // The guest buffers a call on the master's soldier, so the call and its object have different
    // owners.
    guest.Send(Buffered(own, "Hurt"));
    Step();
    EXPECT_THAT(TakeActions(Join("Early")),
                ElementsAre("1* make soldier", "1* make bot", "1* call OnBot", "1* destroy 101", "1* take 100",
                            "1* event 1", "1* event 2", "2 call Hurt"));
    master.Send(LeaveRoom{});
    Step();
    EXPECT_THAT(guest.Take<PlayerLeft>(), ElementsAre(testing::FieldsAre(1, 2)));
    // With the master go his soldier, his takeover and the event cached for the room. The guest's
    // "Hurt" goes too, because its object is gone, though its sender is still inside. The room
    // object, its call, the destruction and the global event stay.
    EXPECT_THAT(TakeActions(Join("Late")), ElementsAre("1* make bot", "1* call OnBot", "1* destroy 101", "1* event 2"));
}

TEST(BadLink, AnIdleClientStaysConnectedThroughHeavyLoss) {
    ServerRig rig({.link = LinkConditions{.delaySeconds = 0.15, .jitterSeconds = 0.05, .loss = 0.2}});
    const RawClient& idler = rig.Connect("Idler");
    // Nothing is sent by the test itself during this time, so the connection must outlast a loss
    // of one in five on its own.
    rig.Wait(600);
    EXPECT_EQ(idler.lost, std::nullopt);
}

TEST(BadLink, NoReliableMessageIsLostRepeatedOrReordered) {
    ServerRig rig({.link = LinkConditions{.delaySeconds = 0.15, .jitterSeconds = 0.03, .loss = 0.1}});
    RawClient& ann = rig.Join("Ann");
    RawClient& bob = rig.Join("Bob");
    constexpr int kCount = 1800;
    for (int serial = 0; serial < kCount; ++serial) {
        // Now and then one that needs several datagrams.
        ann.Send(Raise{CustomEvent{1, Array{serial, std::string(serial % 100 == 0 ? 9000 : 20, 'x')}}});
        ann.Send(States{.packed = {1}}, Delivery::Latest);
        rig.Step(1);
    }
    // Gives messages that were lost near the end time to be sent again and arrive.
    rig.Wait(20);

    std::vector<int> serials, expected(kCount);
    for (const Raised& raised : bob.Take<Raised>())
        serials.push_back(std::get<CustomEvent>(raised.action).content.At(0).As<int>());
    std::iota(expected.begin(), expected.end(), 0);
    // Comparing with 0 to 1799 in order covers a lost, a repeated and a swapped message in one
    // check.
    EXPECT_EQ(serials, expected);
    EXPECT_FALSE(ann.lost || bob.lost);
    const auto states = bob.Take<States>().size();
    // Between 720 and 1620 of the 1800 states may come. With none missing, the check of the
    // reliable messages would prove little.
    EXPECT_TRUE(states > kCount * 0.4 && states < kCount * 0.9)
        << states << " states came: the link must really lose some";
}

}  // namespace
