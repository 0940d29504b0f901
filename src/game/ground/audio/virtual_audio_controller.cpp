/*
 * Plays bank entries on a pool of reusable players. Initialized must run before PlayClip, which
 * picks an idle player or adds one, activates its object and hands it the entry. A player whose
 * sound does not loop switches itself off by a timer and is then free for the next sound.
 */
#include "game/ground/audio/virtual_audio_controller.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"

int kx_AudioInstance::SetInstance(const kx_AudioBank::AudioInfo& info) {
    if (!aSource) aSource = Self().AddComponent<engine::AudioSource>();
    aSource->volume = info.Volume;
    aSource->spatialBlend = info.SpacialAudio ? 1.0f : 0.0f;
    aSource->loop = info.Loop;
    aSource->Play(info.Clip);
    playingAudio = info;

    // A timer left from the previous sound would cut this one short. Looping sounds get no timer
    // and play until Stop is called.
    CancelInvoke();
    if (!info.Loop) Invoke("Stop", info.Clip->Length(), &kx_AudioInstance::Stop);
    return ID;
}

void kx_AudioInstance::Stop() {
    CancelInvoke();
    if (aSource) aSource->Stop();
    Self().SetActive(false);
}

bool kx_AudioInstance::isPlaying() const {
    return aSource && aSource->IsPlaying();
}

REGISTER_COMPONENT(kx_AudioInstance);

void kx_VirtualAudioController::Describe(engine::Type<kx_VirtualAudioController>& type) {
    type.Field("audioBank", &kx_VirtualAudioController::audioBank)
        .Field("numberOfAudioInstances", &kx_VirtualAudioController::numberOfAudioInstances);
}

void kx_VirtualAudioController::Initialized(engine::Component& parent) {
    if (list_) return;
    list_ = Object::Create("Audio List", parent.Self());
    // At least one player is made even for a count of zero or less, because PlayClip reads the
    // current one without checking for an empty pool.
    for (int index = 0; index < std::max(numberOfAudioInstances, 1); ++index) AddInstance();
}

void kx_VirtualAudioController::AddInstance() {
    const Ref<Object> object = Object::Create("Audio Instance", list_);
    object->SetActive(false);
    auto& instance = object->AddComponent<kx_AudioInstance>();
    // Read before the player is added, so the count equals its coming index.
    instance.ID = audioInstances.Count();
    audioInstances.Add(instance);
}

Ref<kx_AudioInstance> kx_VirtualAudioController::PlayClip(std::string_view audioName) {
    const std::string wanted = engine::ToLower(audioName);
    const int id =
        audioBank->AudioBank.FindIndex([&](const auto& info) { return engine::ToLower(info.Name) == wanted; });
    if (id >= 0) return PlayClip(id);
    Log::Warning("Clip: {} not found", audioName);
    return {};
}

Ref<kx_AudioInstance> kx_VirtualAudioController::PlayClip(int id) {
    // An idle current player is used again; otherwise the first idle one is taken, and -1 means
    // all are busy.
    if (audioInstances[currentInstance_]->isPlaying()) {
        currentInstance_ = audioInstances.FindIndex([](const auto& instance) { return !instance->isPlaying(); });
    }
    if (currentInstance_ < 0) {
        // With 10 busy players the index becomes 10, which is where AddInstance puts the new one.
        currentInstance_ = audioInstances.Count();
        AddInstance();
    }
    const auto instance = audioInstances[currentInstance_];
    // Stop left the object inactive, so it is switched on before the sound starts.
    instance->Self().SetActive(true);
    instance->SetInstance(audioBank->AudioBank[id]);
    return instance;
}

void kx_VirtualAudioController::StopClip(std::string_view audioName) {
    // Stops the first player found with this sound; others playing it go on.
    const auto* playing = audioInstances.Find([&](const auto& instance) { return instance->isPlayingClip(audioName); });
    if (playing) (*playing)->Stop();
}
