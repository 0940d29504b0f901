/*
 * Drives the login screens of real clients against a server that runs inside the test: signing up
 * and in, changing and resetting a password, starting offline, and the staff's tickets and bans. A
 * client's Restart is the usual means of finding out what it remembers. What no client can do,
 * such as giving a role or reading a mail, the test does on the server's own objects or in its
 * outbox folder. Settings that a scene reads are changed in a client started with --empty, before
 * the scene is loaded.
 */
#include <regex>

#include "engine/platform/files.h"
#include "server/accounts/account_service.h"
#include "server/http/http_server.h"
#include "server/server.h"
#include "tests/journeys/harness/accounts.h"

namespace {

using namespace journey;

// Gives the first group of the first mail that matches, so the pattern must contain a group. Mails
// come in no fixed order, so the pattern also has to tell one kind from another. Without a match
// the result is empty.
std::string FindInOutbox(Journey& journey, const char* pattern) {
    for (const auto& mail : std::filesystem::directory_iterator(journey.Folder() / "server/outbox")) {
        const std::string text = engine::ReadFile(mail).value();
        if (std::smatch match; std::regex_search(text, match, std::regex(pattern))) return match[1];
    }
    return {};
}

TEST(Login, AnAccountIsRememberedUntilItSignsOutAndItsPasswordIsInNoFile) {
    Journey journey;
    Client& alpha = journey.Start("Alpha");
    journey.Wait(1);
    alpha.Screenshot("login");
    SignUp(alpha);
    SignIn(alpha, "wrong");
    EXPECT_TRUE(alpha.WaitToSee("Username or password are incorrect"));
    SignIn(alpha);
    ASSERT_TRUE(alpha.WaitToSee("Welcome Alpha"));
    EXPECT_TRUE(alpha.Shows("1000"));
    journey.Wait(0.5);
    alpha.Screenshot("login_welcome");

    alpha.Click("Change password");
    alpha.Fill("OldPassword", Password);
    alpha.Fill("ChangedPassword", "new: secret");
    alpha.Fill("ChangedRepeat", "new: secret");
    alpha.Press("Return");
    EXPECT_TRUE(alpha.WaitToSee("changed successfully"));
    // The account was remembered under the old password; it has to survive the change without a
    // new sign-in.
    alpha.Restart();
    ASSERT_TRUE(alpha.WaitToSee("Welcome Alpha"));
    // Searches everything under the journey's folder, the server's outbox included, for both the
    // old and the new password as plain text.
    for (const auto& file : std::filesystem::recursive_directory_iterator(journey.Folder())) {
        if (!file.is_regular_file()) continue;
        const std::string content = engine::ReadFile(file).value();
        EXPECT_FALSE(engine::Contains(content, Password) || engine::Contains(content, "new: secret")) << file;
    }

    alpha.Click("Sign out");
    alpha.Restart();
    // Time in which a remembered account would have signed itself in; without it the check below
    // would pass too early.
    journey.Wait(3);
    EXPECT_FALSE(alpha.One("kx_DataBase").Get<bool>("isLogged"));
}

TEST(Login, GuessingPasswordsIsSlowedDownAndSaysSo) {
    Journey journey;
    Client& alpha = journey.Start("Alpha");
    SignUp(alpha);
    SignIn(alpha, "first guess");
    ASSERT_TRUE(alpha.WaitToSee("Username or password are incorrect")) << "a mistyped password is only wrong";
    constexpr const char* Slowed = "Too many attempts. Wait a while and try again.";
    // Starts at 1 because the guess above counts. The loop adds at most 11 more and stops as soon
    // as the notice is shown.
    int guesses = 1;
    for (; guesses < 12 && !alpha.Shows(Slowed); ++guesses) {
        SignIn(alpha, fmt::format("guess {}", guesses));
        // The result is ignored on purpose: no notice within a second means that the guess was
        // merely wrong, and the next one follows.
        journey.WaitUntil([&] { return alpha.Shows(Slowed); }, 1);
    }
    EXPECT_TRUE(alpha.Shows(Slowed)) << "after " << guesses << " guesses";
    SignIn(alpha);
    EXPECT_FALSE(alpha.WaitToSee("Welcome Alpha", 1)) << "not even the right password, while the wait lasts";
}

TEST(Login, RetryWorksOnceTheServerIsUpAndAnotherVersionIsOutdated) {
    Journey journey;
    journey.Server().Stop();
    Client& alpha = journey.Start("Alpha");
    // The request fails while the server is down and the client logs it; an error that was not
    // announced would fail the test.
    alpha.ExpectError("encrypt.php");
    ASSERT_TRUE(alpha.WaitToSee("You appear to be offline."));
    alpha.Screenshot("login_offline");
    journey.Server().Start();
    alpha.Click("Retry");
    SignUp(alpha);
    SignIn(alpha);
    EXPECT_TRUE(alpha.WaitToSee("Welcome Alpha"));

    // Started without a scene, so that the version can be changed before Login is loaded and
    // compares it.
    Client& old = journey.Start("Old", {"--empty"});
    old.Do("set", {{"asset", "GameData"}, {"field", "GameVersion"}, {"value", "0.9"}});
    old.Do("load", {{"scene", "Login"}});
    EXPECT_TRUE(old.WaitToSee("PLEASE UPDATE"));
}

TEST(Login, AnInitReplyWithoutTheVersionIsAFailedStart) {
    Journey journey;
    // An init script that answers the address alone.
    journey.Server().Get().Http().Get("/plain/{script}", [](const server::HttpRequest& request) {
        return server::HttpReply{.body = request.remoteAddress};
    });
    Client& alpha = journey.Start("Alpha", {"--empty"});
    // The relative path leads out of the usual script folder to the route registered above.
    alpha.Do("set", {{"asset", "LoginSettings"}, {"field", "InitPhp"}, {"value", "../plain/kx_Init"}});
    alpha.Do("load", {{"scene", "Login"}});
    EXPECT_TRUE(alpha.WaitToSee("You appear to be offline."));
    EXPECT_TRUE(alpha.Shows("RETRY"));
}

TEST(Login, AMenuStartedOfflineGoesOnlineWithTheRememberedAccount) {
    Journey journey;
    Client& alpha = StartWithAccount(journey, "Alpha");
    journey.Server().Stop();
    alpha.Restart();
    // Announced only now because the server was up until the account existed; the restarted client
    // is the one that logs it.
    alpha.ExpectError("encrypt.php");
    ASSERT_TRUE(alpha.WaitToSee("You appear to be offline."));
    journey.Wait(1);  // the opening panel change takes no clicks
    alpha.Click("Play offline");
    ASSERT_TRUE(alpha.WaitForScene("OfflineMainMenu"));
    EXPECT_FALSE(alpha.One("kx_DataBase").Get<bool>("isLogged"));

    alpha.Click("CONTINUE");
    journey.Server().Start();
    // No password is typed again: the sign-in has to come from what the client kept. The coins
    // below show that the account's data was loaded too.
    alpha.ClickObject("GoOnline");
    ASSERT_TRUE(alpha.WaitForScene("MainMenu"));
    EXPECT_TRUE(alpha.One("kx_DataBase").Get<bool>("isLogged"));
    EXPECT_EQ(AccountFigure(alpha, "Coins"), 1000);
}

TEST(Login, AMailedLinkActivatesAndAMailedCodeResetsThePassword) {
    Journey journey;
    Client& alpha = journey.Start("Alpha");
    alpha.Do("set", {{"asset", "LoginSettings"}, {"field", "RequiredEmailVerification"}, {"value", true}});
    SignUp(alpha);
    SignIn(alpha);
    ASSERT_TRUE(alpha.WaitToSee("VERIFY YOUR E-MAIL"));
    // Stands in for opening the link: the part after the question mark is decoded and handed to
    // the account service directly, without an HTTP request.
    journey.Server().Get().Accounts().Answer("verify", {wire::DecodeForm(FindInOutbox(journey, R"(verify\?(\S+))"))});
    alpha.Click("Sign in");

    alpha.ClickObject("Forgot");
    alpha.Fill("ResetUser", "AlphaLogin");
    alpha.Fill("ResetEmail", "Alpha@example.org");
    alpha.ClickObject("SendCode");
    ASSERT_TRUE(alpha.WaitToSee("Check your email for the reset key"));
    // The outbox holds the activation mail as well; the prefix in the pattern picks the one with
    // the code.
    alpha.Fill("Code", FindInOutbox(journey, R"((K&V-\w+))"));
    alpha.Fill("ResetPassword", "fresh one");
    alpha.Fill("ResetRepeat", "fresh one");
    alpha.Screenshot("login_reset");
    alpha.ClickObject("SubmitReset");
    ASSERT_TRUE(alpha.WaitToSee("Password reset success!"));
    // The old password has to fail before the new one is tried, otherwise a reset that kept both
    // would go unnoticed.
    SignIn(alpha);
    EXPECT_TRUE(alpha.WaitToSee("Username or password are incorrect"));
    SignIn(alpha, "fresh one");
    EXPECT_TRUE(alpha.WaitToSee("Welcome Alpha"));
}

TEST(Login, AfterSigningUpTheSignInFormHoldsTheNewAccountAndOnePressSignsIn) {
    Journey journey;
    Client& alpha = journey.Start("Alpha");
    SignUp(alpha);
    journey.Wait(0.5);
    EXPECT_EQ(alpha.One("InputField", {{"under", "SignIn"}, {"object", "User"}}).Get<std::string>("text"),
              "AlphaLogin");
    alpha.Screenshot("login_after_sign_up");
    // Return alone signs in, so the form must hold the password as well as the name checked above.
    alpha.Press("Return");
    EXPECT_TRUE(alpha.WaitToSee("Welcome Alpha"));
}

TEST(Login, TheTabbedLayoutChecksItsFormAndSignsInRightAfterSigningUp) {
    Journey journey;
    Client& alpha = journey.Start("Alpha", {"--empty"});
    alpha.Do("load", {{"scene", "LoginTabbed"}});
    alpha.ClickObject("ToSignUp");
    // The login name is cleaned as it is entered: the underscore and the exclamation mark go and
    // the space stays, which gives the "Alpha one" checked at the end.
    alpha.Fill("NewUser", "Al_pha! one");
    alpha.Fill("NewEmail", "alpha@example.org");
    alpha.Fill("FirstPassword", Password);
    alpha.ClickObject("Accept");
    // The first two nicknames are refused and leave the form open for the next. The third signs up
    // and, with no further input, signs in.
    for (const auto& [nick, answer] :
         {std::pair{" ", "Nick name is empty"}, {"xSHITx", "No naughty nicknames"}, {"Alpha", "Welcome Alpha"}}) {
        alpha.Fill("NewNick", nick);
        alpha.Screenshot("login_tabbed");
        alpha.ClickObject("SubmitSignUp");
        EXPECT_TRUE(alpha.WaitToSee(answer));
    }
    EXPECT_EQ(alpha.One("kx_DataBase").fields["LocalUser"]["LoginName"].AsString(), "Alpha one");
}

TEST(Staff, ATicketIsAnsweredAndABannedPlayerIsBackAtLoginUntilTheBanIsLifted) {
    Journey journey;
    // An address of his own, so that the one shown to staff can be told from that of Boss.
    Client& bob = StartWithAccount(journey, "Bob", {"--source-address", "127.0.0.2"});
    bob.ClickObject("ShowSupport");
    journey.Wait(0.5);
    bob.Fill("TicketTitle", "Lost gun");
    // The tag has to reach the staff's screen as typed and not be taken as markup.
    bob.Fill("TicketMessage", "It fell through <b>the floor");
    bob.ClickObject("SendTicket");
    ASSERT_TRUE(bob.WaitToSee("AWAITING FOR REPLY..."));

    Client& boss = StartWithAccount(journey, "Boss");
    // The role is set in the server's store behind the client's back; the restart makes the client
    // sign in again and learn of it.
    journey.Server().Get().Accounts().Store().SetRole("BossLogin", server::Admin);
    boss.Restart();
    boss.ClickObject("AdminPanel");
    boss.ClickObject("Reload");
    journey.Wait(1);
    EXPECT_EQ(boss.All("kx_SupportTicket").size(), 1u) << "a reload replaces the rows";
    boss.Click("Lost gun");
    EXPECT_TRUE(boss.Shows("It fell through <b>the floor"));
    boss.Fill("ReplyText", "Have another");
    boss.Fill("Search", "BobLogin");
    boss.Press("Return");
    ASSERT_TRUE(boss.WaitToSee("IP: 127.0.0.2"));
    boss.Screenshot("staff");
    boss.ClickObject("Reply");

    bob.Restart();
    ASSERT_TRUE(bob.WaitToSee("Welcome Bob"));
    bob.ClickObject("ShowSupport");
    EXPECT_TRUE(bob.WaitToSee("Have another"));
    journey.Wait(2);
    bob.Screenshot("support");
    bob.ClickObject("CloseTicket");
    EXPECT_TRUE(bob.WaitToSee("Close ticket!"));

    boss.Fill("Reason", "as a result of cheating");
    boss.ClickObject("Ban");
    // Bob's client is running and gets no input here: it has to notice the ban by itself within 11
    // s.
    EXPECT_TRUE(bob.WaitToSee("Admin has permanently banned you from the game.\nas a result of cheating", 11));
    EXPECT_FALSE(bob.One("kx_DataBase").Get<bool>("isLogged"));
    bob.Screenshot("banned");
    boss.ClickObject("Unban");
    ASSERT_TRUE(boss.WaitToSee("User UnBanned."));
    bob.Restart();
    EXPECT_TRUE(bob.WaitToSee("Welcome Bob"));
}

}  // namespace
