/*
 * Walks a signed-in player through the account panels of the main menu and then signs out. The
 * account's figures and a support ticket are written into the server's store first, and the client
 * is restarted so that it shows them. The panels are opened one after another in the same session,
 * and the sign-out comes last because it ends that session.
 */
#include "server/accounts/account_service.h"
#include "server/server.h"
#include "tests/journeys/harness/accounts.h"

namespace {

using namespace journey;

TEST(AccountMenu, TheProfileRankingLevelsAndTicketOpenInTheMenuAndItsSignOutHolds) {
    Journey journey;
    Client& alpha = StartWithAccount(journey, "Alpha");
    server::AccountStore& store = journey.Server().Get().Accounts().Store();
    // A score holding "009", which is also the empty ranking's reply.
    store.Change("UPDATE accounts SET score = 1009, kills = 12, deaths = 5");
    // Selecting from accounts fills in the owner's id, which the test would otherwise have to look
    // up.
    store.Change(
        "INSERT INTO tickets (account, title, message) SELECT id, 'Stuck', 'I cannot leave the dock' FROM accounts");
    alpha.Restart();
    ASSERT_TRUE(alpha.WaitToSee("Welcome Alpha"));
    alpha.ClickObject("Continue");
    ASSERT_TRUE(alpha.WaitToSee("ROOMS"));
    journey.Wait(2);

    alpha.ClickObject("OpenProfile");
    EXPECT_TRUE(alpha.WaitToSee("1009"));
    journey.Wait(0.5);
    alpha.Screenshot("menu_profile");
    alpha.ClickObject("OpenRanking");
    EXPECT_FALSE(alpha.Shows("PROFILE")) << "the ranking takes the profile's place";
    EXPECT_TRUE(alpha.WaitToSee("RANKING"));
    // One account exists, so the ranking must hold exactly one row.
    EXPECT_TRUE(journey.WaitUntil([&] { return alpha.All("kx_RankingUIPro").size() == 1; }));
    journey.Wait(0.5);
    alpha.Screenshot("menu_ranking");
    alpha.ClickObject("Ranking/Close");

    alpha.ClickObject("TopLevel");
    EXPECT_TRUE(alpha.WaitToSee("XP"));
    journey.Wait(0.5);
    alpha.Screenshot("menu_levels");
    alpha.ClickObject("Levels/Close");

    alpha.ClickObject("OpenSupport");
    EXPECT_TRUE(alpha.WaitToSee("I cannot leave the dock"));
    EXPECT_TRUE(alpha.Shows("AWAITING FOR REPLY..."));
    journey.Wait(1);
    alpha.Screenshot("menu_support");
    alpha.ClickObject("HideSupport");

    alpha.ClickObject("OpenProfile");
    alpha.ClickObject("ProfileSignOut");
    ASSERT_TRUE(alpha.WaitForScene("Login"));
    // Leaves time for an automatic sign-in, which would undo the sign-out, to show itself.
    journey.Wait(3);
    EXPECT_FALSE(alpha.One("kx_DataBase").Get<bool>("isLogged"));
    // The first check covers the running client; the restart covers what it had saved on the
    // device.
    alpha.Restart();
    journey.Wait(3);
    EXPECT_FALSE(alpha.One("kx_DataBase").Get<bool>("isLogged")) << "the remembered login has gone";
}

}  // namespace
