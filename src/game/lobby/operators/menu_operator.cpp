/*
 * Copies the model and paints of the chosen operator's prefab onto the renderer beside this
 * component. It does so on being enabled and on each change of choice that is announced while it
 * stays enabled.
 */
#include "game/lobby/operators/menu_operator.h"

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "game/match/operators/player_selector_data.h"
#include "game/player/body/body_part_manager.h"

namespace KRTA::PlayerSelector {

REGISTER_COMPONENT(kx_MenuOperator);

void kx_MenuOperator::Describe(engine::Type<kx_MenuOperator>& type) {
    type.Action("Dress", &kx_MenuOperator::Dress);
}

void kx_MenuOperator::OnEnable() {
    kx_PlayerSelectorData::OnChoiceChanged.Add(this, &kx_MenuOperator::Dress);
    Dress();
}

void kx_MenuOperator::OnDisable() {
    kx_PlayerSelectorData::OnChoiceChanged.Remove(this, &kx_MenuOperator::Dress);
}

void kx_MenuOperator::Dress() {
    const auto catalogue = kx_PlayerSelectorData::Instance();
    const auto renderer = GetComponent<engine::SkinnedMeshRenderer>();
    // Without a catalogue, operators or a renderer of its own, the soldier keeps his present look.
    if (!catalogue || catalogue->AllPlayers.empty() || !renderer) return;
    const kx_PlayerSelectorInfo& chosen = catalogue->GetSelectedPlayerFromTeam(Team::All);
    // The body that the others see, not the first-person arms.
    const auto body = chosen.Prefab->GetComponentInChildren<kx_BodyPartManager>(engine::Inactive::Include);
    // The renderer is sought on the object of the body's animator; a missing body, animator or
    // renderer all end as null and in the warning below.
    const auto look =
        body && body->m_Animator ? body->m_Animator->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
    if (!look) {
        Log::Warning("The operator {} has no body to show in the menu", chosen.Name);
        return;
    }
    renderer->SetModel(look->GetModel());
    renderer->SetPaints(look->EffectivePaints());
}

}  // namespace KRTA::PlayerSelector
