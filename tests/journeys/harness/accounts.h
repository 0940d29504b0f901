#pragma once

#include "tests/journeys/harness/journey.h"

namespace journey {

inline constexpr const char* Password = "open sesame";

/// In the login scene. The login name is the player's name and "Login"; the nick is the player's name.
void SignUp(Client& player);
void SignIn(Client& player, const std::string& password = Password);
/// Starts a game, signs up and in, and stays on the signed-in view.
Client& StartWithAccount(Journey& journey, const std::string& name, std::vector<std::string> options = {});
/// From the login screen into the room list as a guest of the player's name: the game's own menu, or with `plain` the
/// plain one (which the login settings must then name).
void EnterAsGuest(Journey& journey, Client& player, bool plain = false);
/// A field of the session's account, such as "Coins".
int AccountFigure(Client& player, const std::string& field);

}  // namespace journey
