#pragma once

#include "engine/render/material.h"
#include "game/ground/enums.h"
#include "game/prelude.h"

/// Dresses the first-person arms in the local player's team's colours.
class kx_FPArmsMaterial : public engine::Asset {
public:
    struct TeamMaterial {
        static void Describe(engine::Type<TeamMaterial>& type);

        AssetRef<engine::Material> Material;
        AssetRef<engine::Texture> Team1Texture, Team2Texture;
        /// The same for arms that are painted by slot.
        engine::Paints Team1Paints, Team2Paints;
    };

    /// A material with the colour that it had when this was made.
    struct MaterialColor {
        explicit MaterialColor(AssetRef<engine::Material> material)
            : Material(std::move(material)), Color(Material ? Material->color : engine::Color()) {}

        AssetRef<engine::Material> Material;
        engine::Color Color;
    };

    static void Describe(engine::Type<kx_FPArmsMaterial>& type);

    /// Every team but Team1 gets the second look.
    void SelectTeamMaterial(Team team);

    List<TeamMaterial> ArmsMaterials;
};
