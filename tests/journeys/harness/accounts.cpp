/*
 * Drives the login and name screens through a Client's widget commands. SignUp and SignIn build
 * the same login from the player's name, so "Ann" registers and signs in as "AnnLogin". SignUp
 * ends by clicking "Sign in", and SignIn fills its fields from there, so StartWithAccount runs
 * them in that order.
 */
#include "tests/journeys/harness/accounts.h"

namespace journey {

void SignUp(Client& player) {
    player.Do("wait", {{"seconds", 0.5}});
    player.ClickObject("ToSignUp");
    player.Fill("NewUser", player.Name() + "Login");
    player.Fill("NewNick", player.Name());
    player.Fill("NewEmail", player.Name() + "@example.org");
    player.Fill("FirstPassword", Password);
    player.Fill("FirstRepeat", Password);
    player.ClickObject("SubmitSignUp");
    player.Click("Sign in");
}

void SignIn(Client& player, const std::string& password) {
    player.Fill("SignIn/User", player.Name() + "Login");
    player.Fill("SignIn/Password", password);
    player.Press("Return");
}

Client& StartWithAccount(Journey& journey, const std::string& name, std::vector<std::string> options) {
    Client& player = journey.Start(name, std::move(options));
    SignUp(player);
    SignIn(player);
    EXPECT_TRUE(player.WaitToSee("Welcome " + name));
    return player;
}

// A failed ASSERT_TRUE returns from this function only, so the later steps are skipped but the
// caller goes on. `plain` must match the menu that really opens, as it picks the scene, the field
// and the button.
void EnterAsGuest(Journey& journey, Client& player, bool plain) {
    journey.Wait(2);
    player.ClickObject("Guest");
    ASSERT_TRUE(player.WaitForScene(plain ? "PlainMenu" : "MainMenu"));
    ASSERT_TRUE(player.WaitToSee("CHOOSE YOUR NAME"));
    player.Fill(plain ? "NameField" : "NameInput", player.Name());
    player.ClickObject(plain ? "ConfirmPlainName" : "ConfirmName");
    ASSERT_TRUE(player.WaitToSee("ROOMS"));
    ASSERT_TRUE(player.WaitToSee(player.Name()));
}

int AccountFigure(Client& player, const std::string& field) {
    return player.One("kx_DataBase").fields["LocalUser"][field].AsInt();
}

}  // namespace journey
