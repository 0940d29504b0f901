/*
 * Gives a graphic its team's colour and a label its team's name whenever the component is enabled.
 * The two are independent, and either is skipped if its target is missing.
 */
#include "game/match/hud/graphic_team_color.h"

#include "engine/ui/text.h"
#include "game/ground/network/extensions.h"

REGISTER_COMPONENT(kx_GraphicTeamColor);

void kx_GraphicTeamColor::Describe(engine::Type<kx_GraphicTeamColor>& type) {
    type.Field("team", &kx_GraphicTeamColor::team)
        .Field("applyColor", &kx_GraphicTeamColor::applyColor)
        .Field("applyTeamName", &kx_GraphicTeamColor::applyTeamName)
        .Field("toUpper", &kx_GraphicTeamColor::toUpper)
        .Field("graphic", &kx_GraphicTeamColor::graphic);
    type.MainField("team");
}

void kx_GraphicTeamColor::OnEnable() {
    // A graphic assigned beforehand wins; otherwise the one on this object is used and remembered.
    if (!graphic) graphic = GetComponent<engine::Graphic>();
    if (applyColor && graphic) graphic->color = kx_Extensions::GetTeamColor(team);

    const auto label = GetComponent<engine::Text>();
    if (!applyTeamName || !label) return;
    const std::string name = kx_Extensions::GetTeamName(team);
    label->text = toUpper ? engine::ToUpper(name) : name;
}
