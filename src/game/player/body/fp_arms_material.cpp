/*
 * Dresses the first-person arms in a team's look by writing that team's texture and paints into
 * each listed material.
 */
#include "game/player/body/fp_arms_material.h"

#include "engine/render/texture.h"

REGISTER_ASSET(kx_FPArmsMaterial);

void kx_FPArmsMaterial::TeamMaterial::Describe(engine::Type<TeamMaterial>& type) {
    type.Field("Material", &TeamMaterial::Material)
        .Field("Team1Texture", &TeamMaterial::Team1Texture)
        .Field("Team2Texture", &TeamMaterial::Team2Texture)
        .Field("Team1Paints", &TeamMaterial::Team1Paints)
        .Field("Team2Paints", &TeamMaterial::Team2Paints);
}

void kx_FPArmsMaterial::Describe(engine::Type<kx_FPArmsMaterial>& type) {
    type.Field("ArmsMaterials", &kx_FPArmsMaterial::ArmsMaterials);
}

void kx_FPArmsMaterial::SelectTeamMaterial(Team team) {
    for (const TeamMaterial& entry : ArmsMaterials) {
        if (!entry.Material) continue;
        // The material object itself is changed, so everything that shares it changes too. Any
        // team other than Team1 gets Team2's look.
        entry.Material->texture = team == Team::Team1 ? entry.Team1Texture : entry.Team2Texture;
        entry.Material->paints = team == Team::Team1 ? entry.Team1Paints : entry.Team2Paints;
    }
}
