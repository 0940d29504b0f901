#pragma once

#include "engine/ui/rect_transform.h"
#include "game/prelude.h"

/// Gives its object's rectangle other anchors and margins while the game is played with the on-screen controls, so
/// that what sits under the thumbs on a desktop screen moves out of their way.
class kx_TouchPlacement : public engine::Component {
public:
    static void Describe(engine::Type<kx_TouchPlacement>& type);

    engine::Anchors anchor;
    engine::Insets margin;

private:
    void OnCreate() override;
    void OnFrame() override;

    std::optional<engine::Anchors> desktopAnchor_;
    engine::Insets desktopMargin_;
    bool placedForTouch_ = false;
};
