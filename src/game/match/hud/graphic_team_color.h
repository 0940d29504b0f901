#pragma once

#include "game/ground/enums.h"
#include "game/ground/widgets_fwd.h"
#include "game/prelude.h"

/// Paints a graphic in a team's colour, and can write the team's name into a text.
class kx_GraphicTeamColor : public engine::Component {
public:
    static void Describe(engine::Type<kx_GraphicTeamColor>& type);

    Team team = Team::All;
    bool applyColor = true;
    bool applyTeamName = false;
    bool toUpper = true;
    Ref<engine::Graphic> graphic;

private:
    void OnEnable() override;
};
