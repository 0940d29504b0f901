/*
 * Decides once, at creation, whether its object is active: only in a ready room whose mode is
 * m_GameMode.
 */
#include "game/match/modes/game_mode_object.h"

void kx_GameModeObject::Describe(engine::Type<kx_GameModeObject>& type) {
    type.Field("m_GameMode", &kx_GameModeObject::m_GameMode).MainField("m_GameMode");
}

void kx_GameModeObject::OnCreate() {
    Self().SetActive(isRoomReady() && GetGameMode() == m_GameMode);
}

REGISTER_COMPONENT(kx_GameModeObject);
