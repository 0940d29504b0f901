/*
 * Makes spawn areas known to the match as they are enabled. Areas of built-in maps register with
 * the game manager, while those of user levels collect in a static list that all of them share.
 */
#include "game/match/spawning/spawn_point.h"

#include "engine/render/mesh_renderer.h"
#include "game/ground/utility/utility_helper.h"
#include "game/match/manager/game_manager.h"

void SpawnArea::Describe(engine::Type<SpawnArea>& type) {
    type.Field("m_Team", &SpawnArea::m_Team).Field("SpawnSpace", &SpawnArea::SpawnSpace);
}

void SpawnArea::HideMarker() {
    // Only the renderer is switched off; the object and its area stay active.
    if (const auto marker = GetComponent<engine::MeshRenderer>()) marker->SetEnabled(false);
}

void kx_SpawnPoint::Describe(engine::Type<kx_SpawnPoint>& type) {
    type.Base<SpawnArea>();
}

void kx_SpawnPoint::OnEnable() {
    if (const auto manager = kx_GameManager::Instance()) manager->RegisterSpawnPoint(*this);
}

void kx_SpawnPoint::OnStart() {
    HideMarker();
}

void kx_SpawnPointEditor::Describe(engine::Type<kx_SpawnPointEditor>& type) {
    type.Base<SpawnArea>();
}

void kx_SpawnPointEditor::OnEnable() {
    if (!kx_UtilityHelper::IsLevelScene()) return SpawnPoints.clear();
    // Enabling can happen repeatedly, so the check keeps a point from being listed twice.
    if (!SpawnPoints.Contains(this)) SpawnPoints.Add(this);
}

void kx_SpawnPointEditor::OnDestroy() {
    SpawnPoints.clear();
}

REGISTER_COMPONENT(kx_SpawnPoint);
REGISTER_COMPONENT(kx_SpawnPointEditor);
