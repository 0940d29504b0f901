#pragma once

#include "game/ground/widgets_fwd.h"
#include "game/prelude.h"

/// A marker that shows an icon over its place in the world for a while, such as the skull where a team mate died.
/// The match screen draws it; whoever takes one from the pool only says what it shows.
class kx_TempIcon {
public:
    virtual ~kx_TempIcon() = default;

    /// Shows `icon`, `side` points wide, for `time` seconds; then the marker goes back to its pool or away.
    virtual void SetTempIcon(AssetRef<engine::Sprite> icon, float time, int side) = 0;
};
