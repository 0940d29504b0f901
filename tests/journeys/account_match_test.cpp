/*
 * Plays matches with signed-in and guest clients against a real server and checks what ends up on
 * the account: kills, score, play time, coins, loadout and bans. Tests change the account in the
 * server's store where they need a certain start, and restart the client so that it signs in again
 * and reads the stored values. Figures are mostly compared after such a restart, which shows that
 * they were saved and not just kept in the client's memory.
 */
#include <regex>

#include "server/accounts/account_service.h"
#include "server/server.h"
#include "tests/journeys/harness/accounts.h"
#include "tests/journeys/harness/match.h"

namespace {

using namespace journey;

TEST(AccountMatch, AFinishedMatchIsAddedToTheAccountOnceAndAGuestSavesNothing) {
    Journey room;
    Client& alpha = StartWithAccount(room, "Alpha");
    server::AccountStore& store = room.Server().Get().Accounts().Store();
    // Close enough to a level that the points of this match, at least 150, bring up the level
    // message. The client reads the new score only when it signs in again, hence the restart.
    store.Change("UPDATE accounts SET score = 480");
    alpha.Restart();
    ASSERT_TRUE(alpha.WaitToSee("Welcome Alpha"));
    // Sets the rate to one coin per 100 points, which the coin check at the end relies on.
    alpha.Do("set", {{"asset", "GameData"}, {"field", "VirtualCoins"}, {"value", ToNode({{"CoinScoreValue", 100}})}});
    Client& guest = room.Start("Guest");
    room.Wait(1);
    guest.Set("kx_DataBase", {"isGuest", true});

    // Two clocks are kept: one from before the join for the account's play time, one from the
    // spawn for the time in the results.
    const double began = room.Now();
    alpha.Join("Team1", ProvingGround({{"rG", 1}, {"rGpr", "OneMatch"}}));
    guest.Join("Team2");
    ASSERT_TRUE(room.WaitUntil([&] { return alpha.IsSpawned(); }, 20));
    const double spawned = room.Now();
    ASSERT_TRUE(WaitForClock(room, guest));
    // With this room's settings a single kill ends the match.
    ASSERT_TRUE(ShootDead(room, alpha, guest));
    const double played = room.Now() - began, alive = room.Now() - spawned;
    EXPECT_TRUE(alpha.WaitToSee("LEVEL REACHED", 2));
    room.Wait(0.5);
    alpha.Screenshot("level_up");
    ASSERT_TRUE(alpha.WaitToSee("BACK TO LOBBY", 15));
    // The results count the time from the first spawn, three points a second.
    const std::regex timeLine(R"(TIME PLAYED (\d\d):(\d\d) \+(\d+))");
    std::smatch time;
    // The match results point into these strings, so the list must stay alive for as long as time
    // is read.
    const std::vector<std::string> texts = alpha.Texts();
    ASSERT_TRUE(
        std::ranges::any_of(texts, [&](const std::string& text) { return std::regex_match(text, time, timeLine); }));
    // For example, "01:05" gives 65 seconds, which should have earned 195 points.
    const int aliveSeconds = std::stoi(time[1]) * 60 + std::stoi(time[2]), timeScore = std::stoi(time[3]);
    EXPECT_NEAR(aliveSeconds, alive, 3);
    EXPECT_EQ(timeScore, 3 * aliveSeconds);
    alpha.Click("BACK TO LOBBY");
    ASSERT_TRUE(alpha.WaitForScene("MainMenu"));

    alpha.Restart();
    ASSERT_TRUE(alpha.WaitToSee("Welcome Alpha"));
    const int seconds = AccountFigure(alpha, "PlayTime"), gained = AccountFigure(alpha, "Score") - 480;
    EXPECT_EQ(AccountFigure(alpha, "Kills"), 1);
    EXPECT_EQ(AccountFigure(alpha, "Deaths"), 0);
    // The account's play time runs from the in-match menu's creation, before the spawn.
    EXPECT_NEAR(seconds, played, 2);
    EXPECT_GT(seconds, aliveSeconds);
    EXPECT_EQ(gained, 50 + 100 + timeScore) << "the kill, the win and the time alive";
    // Integer division drops the rest: 20 seconds alive give 50 + 100 + 60 = 210 points, so 2
    // coins on top of the 1000 at the start.
    EXPECT_EQ(AccountFigure(alpha, "Coins"), 1000 + gained / 100);
    // The guest was shot dead, yet his figures stay at zero.
    EXPECT_EQ(AccountFigure(guest, "Deaths"), 0);
}

TEST(AccountMatch, ThePlayerWhoLeavesEarlyIsToldWhatHeKeepsAndKeepsIt) {
    Journey room;
    Client& alpha = StartWithAccount(room, "Alpha");
    Client& guest = room.Start("Guest");
    room.Wait(1);
    guest.Set("kx_DataBase", {"isGuest", true});
    alpha.Join("Team1", ProvingGround({{"rGpr", "OneMatch"}}));
    guest.Join("Team2");
    ASSERT_TRUE(WaitForClock(room, guest));
    ASSERT_TRUE(ShootDead(room, alpha, guest));
    // Both leave by the same menu, so the two different messages below come from the account
    // alone.
    for (Client* player : {&alpha, &guest}) {
        player->Press("Escape");
        player->Click("Leave match");
    }
    EXPECT_TRUE(alpha.WaitToSee("stay on your account. The bonuses and coins come only with the results.", 1));
    EXPECT_TRUE(guest.WaitToSee("As a guest, you keep nothing of this match.", 1));
    alpha.Screenshot("leave_early");
    alpha.Click("Leave");
    ASSERT_TRUE(alpha.WaitForScene("MainMenu"));
    alpha.Restart();
    ASSERT_TRUE(alpha.WaitToSee("Welcome Alpha"));
    EXPECT_EQ(AccountFigure(alpha, "Kills"), 1);
    EXPECT_GT(AccountFigure(alpha, "Score"), 0);
    // The kill and the score are kept, but without the results the starting coins have not grown.
    EXPECT_EQ(AccountFigure(alpha, "Coins"), 1000);
}

TEST(AccountMatch, AGameOfOneMatchEndsInResultsThatPayCoinsInEveryMode) {
    // The team modes end by their clock, the others by kills; the round modes after their rounds.
    for (const char* mode : {"TDM", "FFA", "CTF", "CP", "ELIM", "DM"}) {
        SCOPED_TRACE(mode);
        // A new server and account for each mode, so every pass starts again from 1000 coins.
        Journey room;
        Client& alpha = StartWithAccount(room, "Alpha");
        alpha.Do("set",
                 {{"asset", "GameData"}, {"field", "VirtualCoins"}, {"value", ToNode({{"CoinScoreValue", 100}})}});
        Client& bravo = room.Start("Bravo");
        room.Wait(1);
        bravo.Set("kx_DataBase", {"isGuest", true});
        // FFA has no sides, so both join "All" there.
        const bool everyone = std::string(mode) == "FFA";
        alpha.Join(everyone ? "All" : "Team1",
                   ProvingGround({{"rGm", mode}, {"rGpr", "OneMatch"}, {"rTr", 30}, {"rG", 1}}));
        bravo.Join(everyone ? "All" : "Team2");
        ASSERT_TRUE(room.WaitUntil([&] { return alpha.IsSpawned() && bravo.IsSpawned(); }, 20));
        const bool ended = room.WaitUntil(
            [&] {
                // Repeated for as long as the match runs, since some modes need more than one
                // kill. The outcome is ignored because a kill may fail when the match ends in the
                // middle of it; the wait judges by the results screen.
                if (bravo.IsSpawned() && alpha.IsSpawned()) (void)ShootDead(room, alpha, bravo);
                return alpha.Shows("BACK TO LOBBY");
            },
            120);
        ASSERT_TRUE(ended) << engine::Join(alpha.Texts(), " | ");
        EXPECT_TRUE(alpha.Shows("COINS"));
        alpha.Screenshot(std::string("results_") + mode);
        alpha.Click("BACK TO LOBBY");
        ASSERT_TRUE(alpha.WaitForScene("MainMenu"));
        alpha.Restart();
        ASSERT_TRUE(alpha.WaitToSee("Welcome Alpha"));
        EXPECT_GT(AccountFigure(alpha, "Coins"), 1000);
        EXPECT_GT(AccountFigure(alpha, "Score"), 0);
    }
}

TEST(AccountMatch, EachRoundAddsOnlyItsOwnTime) {
    Journey room;
    Client& alpha = StartWithAccount(room, "Alpha");
    const double began = room.Now();
    alpha.Join("Team1", ProvingGround({{"rTr", 20}}));
    for (int round = 0; round < 2; ++round) {
        const int before = AccountFigure(alpha, "PlayTime");
        // Play time reaches the account in lumps, so each growth marks the end of one round.
        ASSERT_TRUE(room.WaitUntil([&] { return AccountFigure(alpha, "PlayTime") > before; }, 60));
    }
    // A round that added the running total would overshoot: two rounds of 20 seconds would give 20
    // + 40 = 60 instead of 40.
    EXPECT_NEAR(AccountFigure(alpha, "PlayTime"), room.Now() - began, 2);
}

TEST(AccountMatch, TheAccountsLoadoutArmsItOnADeviceThatNeverSawIt) {
    Journey room;
    Client& alpha = StartWithAccount(room, "Alpha");
    alpha.ClickObject("Continue");
    ASSERT_TRUE(alpha.WaitToSee("ROOMS"));
    alpha.ClickObject("ToLoadout");
    ASSERT_TRUE(alpha.WaitForScene("ClassCustomizer"));
    alpha.ClickObject("PrimaryChange");
    alpha.Click("SHOTGUN");
    alpha.ClickObject("SaveLoadout");
    const auto stored = [&] {
        return room.Server().Get().Accounts().Store().Query("SELECT data FROM account_values WHERE key = 'meta'");
    };
    // The save travels to the server on its own time, so the second device must not sign in before
    // it has arrived.
    ASSERT_TRUE(room.WaitUntil([&] { return !stored().empty(); }));
    // The stored loadout begins with the primary gun's id, the same 6 that the new device is
    // expected to hold.
    EXPECT_THAT(stored()[0].Text("data"), testing::HasSubstr(R"("WeaponsLoadouts":"6&)"));

    // A separate client with no stored login, so it has to fill in the sign-in form and can know
    // the loadout only from the account.
    Client& device = room.Start("Elsewhere");
    room.Wait(1);
    device.Fill("SignIn/User", "AlphaLogin");
    device.Fill("SignIn/Password", Password);
    device.Press("Return");
    ASSERT_TRUE(device.WaitToSee("Welcome Alpha"));
    device.Join("Team1", ProvingGround());
    ASSERT_TRUE(room.WaitUntil([&] { return device.IsSpawned(); }, 20));
    EXPECT_EQ(device.One("kx_Gun").Get<int>("GunID"), 6) << "the account's shotgun, not the rifle of a new device";
}

TEST(AccountMatch, ABanReachesAPlayerInAMatchWithinTheCheckInterval) {
    Journey room;
    Client& bob = StartWithAccount(room, "Bob");
    bob.Join("Team1", ProvingGround());
    ASSERT_TRUE(room.WaitUntil([&] { return bob.IsSpawned(); }, 20));
    server::AccountStore& store = room.Server().Get().Accounts().Store();
    // Written straight into the store, past the service, so the player learns of it only when his
    // account is next checked.
    store.Change("UPDATE accounts SET role = ?, ban_reason = 'cheating', banned_by = 'Admin'",
                 {static_cast<long long>(server::Banned)});
    const double banned = room.Now();
    ASSERT_TRUE(bob.WaitForScene("Login", 15));
    // Tighter than the 15 seconds allowed above, so a slow ban is reported with its actual time.
    EXPECT_LT(room.Now() - banned, 11);
    EXPECT_TRUE(bob.WaitToSee("Admin has permanently banned you from the game."));
    EXPECT_FALSE(bob.One("kx_DataBase").Get<bool>("isLogged"));
}

}  // namespace
