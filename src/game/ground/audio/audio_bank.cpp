/*
 * Tells the engine the field names of a sound bank and its entries; of an entry's fields, the clip
 * is the one marked as required.
 */
#include "game/ground/audio/audio_bank.h"

#include "engine/audio/audio_clip.h"

void kx_AudioBank::AudioInfo::Describe(engine::Type<AudioInfo>& type) {
    type.Field("Name", &AudioInfo::Name)
        .Field("Clip", &AudioInfo::Clip, engine::Required)
        .Field("Volume", &AudioInfo::Volume)
        .Field("SpacialAudio", &AudioInfo::SpacialAudio)
        .Field("Loop", &AudioInfo::Loop);
}

void kx_AudioBank::Describe(engine::Type<kx_AudioBank>& type) {
    type.Field("AudioBank", &kx_AudioBank::AudioBank);
}

REGISTER_ASSET(kx_AudioBank);
