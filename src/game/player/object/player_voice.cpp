/*
 * Hides the HUD's speaker icon and keeps a reference to it when a HUD exists and the room is ready
 * and online; otherwise the icon is left untouched.
 */
#include "game/player/object/player_voice.h"

#include "game/player/hud/player_ui_bank.h"

void kx_PlayerVoice::Describe(engine::Type<kx_PlayerVoice>& type) {
    type.Field("PushButton", &kx_PlayerVoice::PushButton);
}

void kx_PlayerVoice::OnCreate() {
    kx_MonoBehaviour::OnCreate();
    const auto bank = kx_PlayerUIBank::Instance();
    if (!bank || !isRoomReady() || online::Network::OfflineMode()) return;
    RecorderIcon = bank->SpeakerIcon;
    if (RecorderIcon) RecorderIcon->SetActive(false);
}

REGISTER_COMPONENT(kx_PlayerVoice);
