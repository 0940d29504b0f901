#pragma once

#include "game/ground/enums.h"
#include "game/prelude.h"

/// Names that content and code keep in English, as the player reads them in his language. Each looks up the text of
/// the lower-cased name, so the English text and the stored name agree.

/// The mode's name ("Team Deathmatch" for TDM).
std::string ShownModeName(GameMode mode);
/// The class's name ("Assault").
std::string ShownClassName(PlayerClass playerClass);
/// A name that content gives, such as what a mode's goal counts ("Kills") or a shop category ("Soldiers"); a name
/// without a text is shown as it is, since content may add any.
std::string ShownContentName(const std::string& name);
