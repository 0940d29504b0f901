/*
 * Checks how match data passes through room properties, player properties and the event bus, and
 * which defaults stand in for values that can't be read. The cases run in an offline room:
 * EnterRoom puts the client in it, the test writes raw properties or raises events, and the
 * helpers read them back. Events arrive only when frames are stepped. The rules and preferences
 * used here are shared state, so a case that sets a rule also clears it.
 */
#include "game/ground/network/network_stats.h"
#include "game/ground/network/realtime_network.h"
#include "game/ground/records/damage_data.h"
#include "game/ground/utility/utility_helper.h"
#include "tests/game/offline_room.h"

namespace {

using MatchNetwork = OfflineRoomTest;
using online::Network;

TEST_F(MatchNetwork, PropertiesOfTheWrongTypeReadAsAbsent) {
    EnterRoom();
    const online::Player player = Network::LocalPlayer();
    // Kills holds text where a number belongs, and Team and UserRole hold numbers where names
    // belong. The readers don't throw: kills become 0 and the role drops out of the shown name.
    player.SetProperties({{"Kills", "many"}, {"Team", 1}, {"UserRole", 3}});
    Network::CurrentRoom().SetProperty("rTs1", true);

    EXPECT_EQ(kx_Extensions::GetKills(player), 0);
    EXPECT_EQ(kx_Extensions::GetPlayerTeam(player), Team::None);
    // The same unreadable team gives None through one helper and All through the other, so the two
    // are not interchangeable.
    EXPECT_EQ(kx_RealtimeHelper::GetTeamEnum(player), Team::All);
    EXPECT_EQ(kx_Extensions::NickNameAndRole(player), "Alpha");
    EXPECT_EQ(kx_Extensions::GetRoomScore(Network::CurrentRoom(), Team::Team1), 0);

    // Unreadable kills count as 0, so adding 2 gives 2. A negative comparison then sorts this
    // player ahead of the empty one.
    kx_Extensions::PostKill(player, 2);
    EXPECT_LT(kx_UtilityHelper::GetSortPlayerByKills(player, online::Player()), 0);
}

TEST_F(MatchNetwork, RoomSettingsSurviveTheTripAndAnIncompleteRoomIsRefused) {
    RoomProperties sent;
    sent.gameMode = GameMode::CTF;
    sent.roundStyle = RoundStyle::OneMatch;
    sent.snipersOnly = true;
    EnterRoom(sent);
    const RoomProperties read(Network::CurrentRoom());
    EXPECT_TRUE(read.isValid);
    EXPECT_EQ(read.ToRoomOptions().properties, sent.ToRoomOptions().properties);
    EXPECT_EQ(read.ToRoomOptions().lobbyKeys.size(), 15u);

    // Text in a numeric room property makes the whole room invalid; no default replaces it here.
    Network::CurrentRoom().SetProperty("rG", "fifty");
    EXPECT_FALSE(RoomProperties(Network::CurrentRoom()).isValid);
}

TEST_F(MatchNetwork, TheModeIsRememberedUnlessAskedForAfresh) {
    auto& helper = Object::Create("Helper")->AddComponent<kx_RealtimeHelper>();
    // The answer given outside a room is not kept. The first one read inside a room is, until
    // GetGameModeUpdated reads the property again.
    EXPECT_EQ(helper.GetGameMode(), GameMode::FFA);
    EnterRoom();
    EXPECT_EQ(helper.GetGameMode(), GameMode::TDM);
    Network::CurrentRoom().SetProperty("rGm", "CTF");
    EXPECT_EQ(helper.GetGameMode(), GameMode::TDM);
    EXPECT_EQ(helper.GetGameModeUpdated(), GameMode::CTF);
}

TEST_F(MatchNetwork, TheBusServesItsCallbacksInOrderAcrossScenes) {
    struct Listener {
        void First(const wire::Table& data) { heard += "a" + data.Get("x", ""); }
        void Second(const wire::Table&) { heard += "b"; }
        std::string heard;
    } listener;
    EnterRoom();
    const auto bus = kx_RealtimeNetwork::Ensure();
    bus->AddCallback(190, &listener, &Listener::First);
    bus->AddCallback(190, &listener, &Listener::Second);
    bus->AddCallback(190, &listener, &Listener::First);
    bus->AddCallback(107, &listener, &Listener::Second);
    // Removal takes out only the earliest matching registration: First, Second, First becomes
    // Second, First. One event with x = "!" is therefore heard as "b" and then "a!".
    bus->RemoveCallback(&listener, &Listener::First);
    AddContent("scenes/second_bus.yaml",
               "{name: SecondBus, objects: [{name: Bus, components: {kx_RealtimeNetwork: {}}}]}");
    Open("second_bus");

    bus->SendDataOverNetwork(190, {{"x", "!"}});
    // This payload is a bare number, not a table, and must leave no trace in what the listener
    // hears.
    Network::RaiseEvent(190, 5, {.receivers = online::Receivers::All});
    EXPECT_EQ(listener.heard, "");
    Step(2);
    EXPECT_EQ(listener.heard, "ba!");
    EXPECT_EQ(engine::FindAll<kx_RealtimeNetwork>().Count(), 1);
}

TEST_F(MatchNetwork, AHitTravelsWithoutItsHeadshotFlagOrAnEmptyDirection) {
    DamageData hit;
    hit.Damage = 35;
    hit.From = "Alpha";
    hit.Cause = DamageCause::Explosion;
    hit.isHeadShot = true;
    EXPECT_EQ(hit.GetAsHashtable(), (wire::Table{{"d", 35}, {"gi", 0}, {"vi", 0}, {"c", 3}, {"f", "Alpha"}}));

    hit.Direction = {1, 2, 3};
    const DamageData received(hit.GetAsHashtable());
    EXPECT_EQ(received.GetAsHashtable(), hit.GetAsHashtable());
    EXPECT_FALSE(received.isHeadShot);
}

TEST_F(MatchNetwork, ALevelsRuleOverridesTheStoredClass) {
    using Rule = PropertiesKeys::EditorGameSettings;
    kx_Extensions::SavePlayerClass(static_cast<PlayerClass>(7));
    EXPECT_EQ(kx_Extensions::GetSavePlayerClass(), PlayerClass::Assault);

    kx_Extensions::SavePlayerClass(PlayerClass::Recon);
    const auto rule = GameSettings::Settings[Rule::PlayerLoadout] = std::make_shared<SettingsValue>();
    EXPECT_EQ(kx_Extensions::GetSavePlayerClass(), PlayerClass::Engineer);
    // 7 is no class, so the rule no longer applies and the stored Recon counts again.
    rule->DefaultInt = 7;
    EXPECT_EQ(kx_Extensions::GetSavePlayerClass(), PlayerClass::Recon);
    GameSettings::Settings.clear();
}

TEST_F(MatchNetwork, ThereIsOneStatisticsOverlayAndOnlyWhenAskedFor) {
    for (const bool wanted : {false, true, true}) {
        kx_GameData::Instance()->ShowNetworkStats = wanted;
        Spawn("components: {kx_RealtimeNetworkStats: {}}");
        Step(2);
        EXPECT_EQ(engine::FindAll<kx_RealtimeNetworkStats>().Count(), wanted ? 1 : 0);
    }
}

TEST(NetworkStats, SizesKeepToThreeDigits) {
    // The unit changes at 1000 but divides by 1024: 1000 / 1024 = 0.98, shown as 1.0 KB, and
    // 3145728 / 1024 / 1024 gives 3.0 MB.
    const std::pair<int, const char*> cases[] = {
        {0, "0.0 bytes"}, {999, "999.0 bytes"}, {1000, "1.0 KB"}, {-2048, "-2.0 KB"}, {3 << 20, "3.0 MB"}};
    for (const auto& [bytes, text] : cases) EXPECT_EQ(kx_RealtimeNetworkStats::SizeSuffix(bytes), text);
}

}  // namespace
