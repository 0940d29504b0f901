/*
 * Removes its own object if another instance is found first or voice chat is off, and otherwise
 * can carry it over to later scenes.
 */
#include "game/ground/audio/realtime_audio_disabler.h"

#include "game/ground/settings/game_data.h"

void kx_RealtimeAudioDisabler::Describe(engine::Type<kx_RealtimeAudioDisabler>& type) {
    type.Field("isGlobal", &kx_RealtimeAudioDisabler::isGlobal);
}

void kx_RealtimeAudioDisabler::OnCreate() {
    if (engine::FindFirst<kx_RealtimeAudioDisabler>() == this) return;
    SetEnabled(false);
    engine::Destroy(Self());
}

void kx_RealtimeAudioDisabler::OnStart() {
    if (!kx_GameData::Instance()->UseVoiceChat) return engine::Destroy(Self());
    if (!isGlobal) return;
    // Detached first, so that it does not depend on a parent belonging to the scene.
    Self().SetParent({});
    engine::KeepAcrossScenes(Self());
}

REGISTER_COMPONENT(kx_RealtimeAudioDisabler);
