#include "game/player/object/player_voice.h"

#include "game/match/hud/player_ui_bank.h"
#include "game/match/hud/ui_references.h"

void kx_PlayerVoice::Describe(engine::Type<kx_PlayerVoice>& type) {
    type.Field("PushButton", &kx_PlayerVoice::PushButton);
}

void kx_PlayerVoice::OnCreate() {
    kx_MonoBehaviour::OnCreate();
    const auto hud = kx_UIReferences::Instance();
    if (!hud || !isRoomReady() || online::Network::OfflineMode()) return;
    RecorderIcon = hud->PlayerUI()->SpeakerIcon;
    if (RecorderIcon) RecorderIcon->SetActive(false);
}

REGISTER_COMPONENT(kx_PlayerVoice);
