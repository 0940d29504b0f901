#pragma once

#include "game/prelude.h"

// Marks for authoring tools. They do nothing in the game.

/// Marks an int as an id of the weapon table.
struct GunIDAttribute {};

/// Marks a bool that is shown as a titled toggle.
struct BrenmorToggleAttribute {
    std::string title;
};

namespace KRTAEditor {

/// Marks a picture that is shown with a preview.
struct SpritePreviewAttribute {};

/// Marks an exported weapon object.
class kx_WeaponExported : public engine::Component {};

}  // namespace KRTAEditor

class kx_Game : public engine::Component {};
