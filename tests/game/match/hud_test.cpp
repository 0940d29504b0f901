/*
 * Plays a match as the local player and checks what his screen tells him: the kill feed, his own
 * kills, the crosshair, world icons, the kill camera, and the warnings that come before he is
 * removed. The tests post kills or messages, fire events or call the HUD directly, then let time
 * pass and look at the visible texts and widgets. Many waits are placed just before or after a
 * limit, so a changed duration in the game usually calls for new waits here.
 */
#include "engine/ui/inspect.h"
#include "engine/ui/widgets.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/localization/game_texts.h"
#include "game/match/hud/kill_cam_ui.h"
#include "game/match/hud/ui_references.h"
#include "game/match/kill_feed/kill_feed.h"
#include "game/match/kill_feed/kill_feed_ui.h"
#include "game/match/markers/clamp_icon.h"
#include "game/player/hud/crosshair.h"
#include "game/player/hud/crosshair_info.h"
#include "tests/game/player/local_player_test.h"

namespace {

using engine::VisibleTexts;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Hud : public LocalPlayerTest {
protected:
    /// Posts a kill and gives its row.
    kx_KillFeedUI& PostKill(const std::string& killer, const std::string& killed, int gunID, bool headshot = false) {
        kx_KillFeed::Instance()->SendKillMessageEvent(killer, killed, gunID, Team::Team1, headshot);
        Step(2);
        // New rows join the list at its end, so the last one is the kill just posted, once the
        // steps have let it arrive.
        return *kx_UIReferences::Instance()->KillFeedUIs.back();
    }

    /// From the top down.
    static std::vector<std::string> FeedLines() {
        std::vector<std::string> lines;
        // The first row serves only to find the panel; the lines are then read in the order of its
        // children. The list must therefore have a first entry even when no line is on show.
        const auto panel = kx_UIReferences::Instance()->KillFeedUIs[0]->Self().Parent();
        for (const auto& row : panel->GetComponentsInChildren<kx_KillFeedUI>()) lines.push_back(row->KillerText->text);
        return lines;
    }
};

TEST_F(Hud, AKillLineShowsTeamsWeaponAndHeadshot) {
    Play();
    const auto data = kx_GameData::Instance();
    const kx_KillFeedUI& own = PostKill("Alpha", "<size=99>Bravo", 4, true);
    // Alpha is the player's own name, so it gets the highlight colour instead of a team's. The
    // killer is posted as Team1, which puts the victim in the colour of Team2.
    EXPECT_EQ(own.KillerText->color, data->highLightColor);
    EXPECT_EQ(own.KilledText->color, data->Team2Color);
    EXPECT_EQ(own.WeaponIconImg->sprite, data->GetWeapon(4).GunIcon);
    EXPECT_TRUE(own.KillTypeImage->Self().ActiveSelf());
    EXPECT_THAT(VisibleTexts(), Contains(HasSubstr("size=99"))) << "a nickname is no markup";

    // Custom causes of death share the gunID parameter with real weapons, and GetCustomGunID turns
    // a name into such a number.
    const int skull = kx_KillFeed::Instance()->GetCustomGunID("skull");
    EXPECT_TRUE(PostKill("Charlie", "Bravo", skull).WeaponIconImg->Self().ActiveSelf());
    // An unregistered name and the lowest possible integer both have to give a row with its icon
    // hidden, not a lookup outside the icon list.
    for (const int unknown : {kx_KillFeed::Instance()->GetCustomGunID("piano"), std::numeric_limits<int>::min()}) {
        EXPECT_FALSE(PostKill("Charlie", "Bravo", unknown).WeaponIconImg->Self().ActiveSelf());
    }
    EXPECT_EQ(kx_KillFeed::Instance()->GetCustomIconByIndex(-1), nullptr);

    // From here on rows name the weapon in words: a real one by its own name, a custom one by its
    // key.
    data->killFeedWeaponShowMode = KillFeedWeaponShowMode::WeaponName;
    EXPECT_EQ(PostKill("Charlie", "Bravo", 4).WeaponText->text, "Sniper");
    EXPECT_EQ(PostKill("Charlie", "Bravo", skull).WeaponText->text, "skull");
}

TEST_F(Hud, AFullFeedGivesUpItsOldestLineAndIgnoresNonsense) {
    Play();
    // A line is gone within 5.1 seconds, as the end of this test shows, so six seconds empty the
    // feed of whatever the start of the match posted.
    Wait(6.0);
    const auto feed = kx_KillFeed::Instance();
    for (const char* line : {"a", "b", "c", "d", "e", "f", "g"}) feed->SendMessageEvent(line, true);
    // A message of unknown type, or one whose type is text instead of a number, adds no line. Of
    // the seven valid ones five fit, so "a" and "b" are pushed out.
    feed->OnMessageReceive({{"mt", 7}, {"message", "h"}});
    feed->OnMessageReceive({{"mt", "2"}, {"message", "i"}});
    EXPECT_THAT(FeedLines(), ElementsAre("c", "d", "e", "f", "g"));
    Wait(5.1);
    EXPECT_THAT(FeedLines(), ElementsAre());
}

TEST_F(Hud, OwnKillsPopUpInTurnOrAllAtOnce) {
    Play();
    kx_EventHandler::FireLocalKillEvent({.Killed = "Bravo", .KillMethod = "Rifle", .byHeadShot = true});
    kx_EventHandler::FireLocalKillEvent(
        {.Killed = "Dummy", .KillMethod = "Knife", .byHeadShot = true, .Tag = "Respawnable"});
    // In this mode kills wait their turn: at 2.5 seconds the first is still up and Dummy is not,
    // at 4.0 the second shows, and by 7.0 it has gone.
    Wait(2.5);
    EXPECT_THAT(VisibleTexts(), Contains("RIFLE +50\nHEADSHOT! +25"));
    EXPECT_THAT(VisibleTexts(), Not(Contains("Dummy")));
    Wait(1.5);
    // A target tagged Respawnable earns nothing, not even the headshot bonus.
    EXPECT_THAT(VisibleTexts(), Contains("KNIFE +0"));
    Wait(3.0);
    EXPECT_THAT(VisibleTexts(), Not(Contains("Dummy")));

    kx_KillFeed::Instance()->m_LocalKillDisplay = LocalKillDisplay::Multiple;
    kx_EventHandler::FireLocalKillEvent({.Killed = "Bravo"});
    kx_EventHandler::FireLocalKillEvent({.Killed = "Charlie", .byHeadShot = true});
    // No frame passes between the events and this check, so in Multiple mode both kills must
    // appear at once.
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"Bravo", "Charlie", "Headshot Bonus"}));
    Wait(8.2);
    EXPECT_EQ(kx_UIReferences::Instance()->LocalKillPanel->ChildCount(), 0);
}

TEST_F(Hud, TheCrosshairOpensOncePerIntervalAndSettles) {
    Play();
    const auto crosshair = kx_UCrosshair::Instance();
    const float rest = crosshair->RootContent->size.x;
    crosshair->OnFire();
    Step(3);
    const float closing = crosshair->RootContent->size.x;
    EXPECT_GT(closing, rest + 10.0f);
    // Only three frames after the first shot, the interval has not run out, so this shot must
    // leave the size as it is.
    crosshair->OnFire();
    EXPECT_EQ(crosshair->RootContent->size.x, closing);
    Wait(1.0);
    EXPECT_NEAR(crosshair->RootContent->size.x, rest, 0.5f);

    constexpr int Knife = 1;
    crosshair->Change(Knife);
    // This index is one past the last crosshair. It has to be ignored, leaving the knife's in
    // place.
    crosshair->Change(crosshair->Crosshairs.Count());
    crosshair->OnFire();
    EXPECT_EQ(crosshair->currentCross, Knife);
    // The knife's crosshair does not open on firing: its size is still the normal one right after
    // the shot.
    EXPECT_EQ(crosshair->RootContent->size.x, crosshair->Crosshairs[Knife]->NormalScaleAmount);
}

TEST_F(Hud, WorldIconsStayOnScreenAndVanishBehindTheCamera) {
    Play();
    // From the origin, z = 10 lies ahead of the camera and z = -10 behind it.
    Place({0, 0, 0});
    const auto farLeftAndUp = kx_ClampIcon::ToScreen({-500, 500, 10});
    ASSERT_TRUE(farLeftAndUp);
    // Screen coordinates count from the top left, so a point far left and far up is held at a
    // margin of 12 from both edges.
    EXPECT_EQ(kx_ClampIcon::KeepOnScreen(*farLeftAndUp), Vector2(12, 12));
    EXPECT_FALSE(kx_ClampIcon::ToScreen({0, 1, -10}));
}

TEST_F(Hud, TheKillCameraCallsOnlyHisOwnDeedASuicide) {
    Play();
    const auto hud = kx_UIReferences::Instance();
    // The "(die)" mark is cut from the name before it is shown. Killer and last name are equal
    // here, yet this is no suicide: what counts is whether the killer is the player himself, as
    // Alpha is in the second call.
    hud->OnKillCam(true, "Bravo(die)", 6, "Bravo(die)");
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"Bravo", "SHOTGUN"}));
    hud->OnKillCam(true, "Alpha", 6, "Bravo");
    EXPECT_THAT(VisibleTexts(), Contains("R.I.P."));
}

TEST_F(Hud, HisDeathShowsTheKillCameraUntilTheScreenFadesAndHeIsBackUnderProtection) {
    Play();
    kx_GameData::Instance()->SpawnProtectedTime = 3;
    const auto hud = kx_UIReferences::Instance();
    const auto killCam = [&] { return hud->KillCamUI->Self().ActiveSelf(); };
    Health().Suicide();
    Step(3);
    EXPECT_TRUE(killCam());
    EXPECT_FALSE(hud->SpawnProtectionText->Self().ActiveSelf());

    // The screen goes black over the last second of the wait.
    Wait(kx_GameData::Instance()->PlayerRespawnTime - 0.5f);
    EXPECT_TRUE(killCam());
    // Half a second before the respawn the one-second fade is about halfway, so 0.3 leaves some
    // slack.
    EXPECT_GT(hud->FinalFadeAlpha->alpha, 0.3f);
    ASSERT_TRUE(WaitUntil([] { return kx_GameManager::isLocalAlive(); }, 15.0));
    EXPECT_FALSE(killCam());

    // Of three seconds' protection about 1.9 remain, which the text shows as 2. The further two
    // seconds below go past its end.
    Wait(1.1);
    EXPECT_TRUE(hud->SpawnProtectionText->Self().ActiveSelf());
    EXPECT_THAT(hud->SpawnProtectionText->text, HasSubstr("2"));
    Wait(2.0);
    EXPECT_FALSE(hud->SpawnProtectionText->Self().ActiveSelf());
}

TEST_F(Hud, OneSuicideTooManyTakesHimOutOfTheMatch) {
    Play();
    // Sets the counter to the point where the next suicide is the one that removes him.
    kx_GameManager::SuicideCount = 2;
    kx_UIReferences::Instance()->Suicide();
    Step(3);
    EXPECT_FALSE(online::Network::InRoom());
}

TEST_F(Hud, AnIdlePlayerIsWarnedAndThenTakenOut) {
    // Both settings are made before the match starts, so that it runs with them from the
    // beginning.
    kx_GameData::Instance()->DetectAFK = true;
    kx_GameData::Instance()->AFKTimeLimit = 20.0f;
    Play();
    const auto warning = kx_UIReferences::Instance()->AFKText;
    Wait(12.0);
    EXPECT_TRUE(warning->Self().ActiveSelf());
    // A key press takes the warning away and starts the 20 seconds afresh: after 19.5 he is still
    // in the room, after 20.2 he is out.
    Tap(KeyCode::W);
    EXPECT_FALSE(warning->Self().ActiveSelf());
    Wait(19.5);
    EXPECT_TRUE(online::Network::InRoom());
    Wait(0.7);
    EXPECT_FALSE(online::Network::InRoom());
    EXPECT_TRUE(kx_RealtimeNetwork::Instance()->hasAFKKick);
}

// The room runs in this process in place of the service, so the client is offline in both cases: what the player is
// told while a team is chosen for him, and where he goes when he leaves, follow the game's own offline setting.
TEST_F(Hud, TheTeamNoticeAndTheWayOutFollowTheOfflineSetting) {
    for (const bool offline : {false, true}) {
        Restart();
        // The scene can be empty, because the test only waits for its name.
        AddContent("scenes/offline_exit.yaml", "{name: OfflineExit, objects: []}");
        const auto data = kx_GameData::Instance();
        data->offlineMode = offline;
        data->MainMenuScene = "Exit";
        data->OfflineMainMenuScene = "OfflineExit";
        Play();
        const auto hud = kx_UIReferences::Instance();
        hud->AutoTeam(true);
        const std::string notice =
            hud->AutoTeamUI->GetComponentInChildren<engine::Text>(engine::Inactive::Include)->text;
        // Compares two truths, so the offline notice must appear when offline is set and must not
        // appear otherwise.
        EXPECT_EQ(notice == kx_GameTexts::StartingOfflineRoom, offline) << notice;
        hud->StartRoutine(hud->FinalFade(true));
        const std::string menu = offline ? "OfflineExit" : "Exit";
        EXPECT_TRUE(WaitUntil([&] { return engine::SceneName() == menu; })) << engine::SceneName();
    }
}

TEST_F(Hud, APingThatStaysTooHighEndsInAKick) {
    Play();
    const auto hud = kx_UIReferences::Instance();
    const auto warned = [&] { return hud->PingUI->ActiveSelf(); };
    // Lowers the limit to the current ping and keeps the old limit. A ping equal to the limit is
    // thus already too high.
    const int limit = std::exchange(hud->MaxRoomPing, online::Network::Ping());
    ASSERT_TRUE(WaitUntil(warned));
    hud->MaxRoomPing = limit;
    // Longer than the 11.2 seconds that end in a kick below, so it shows that a recovered ping
    // calls the countdown off instead of just hiding the warning.
    Wait(15.0);
    EXPECT_FALSE(warned());
    EXPECT_TRUE(online::Network::InRoom());

    hud->MaxRoomPing = online::Network::Ping();
    ASSERT_TRUE(WaitUntil(warned));
    Wait(11.2);
    EXPECT_FALSE(online::Network::InRoom());
    EXPECT_TRUE(kx_RealtimeNetwork::Instance()->hasPingKick);
}

}  // namespace
