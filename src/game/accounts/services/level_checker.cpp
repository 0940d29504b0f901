#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"
#include "game/accounts/services/level_manager.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/settings/game_data.h"
#include "game/ground/settings/offline_state.h"

/// Announces a level that the kills of this match have reached.
class kx_LevelChecker : public engine::Component {
public:
    static void Describe(engine::Type<kx_LevelChecker>& type);

    void Check();

    float showTime = 5.0f;
    Ref<Object> ContentUI;
    Ref<engine::Text> levelText;
    Ref<engine::Animator> animator;
    AssetRef<engine::AnimationClip> showClip;
    AssetRef<engine::AudioClip> newLevelSound;

private:
    void OnEnable() override;
    void OnDisable() override { kx_EventHandler::onLocalKill.RemoveAll(this); }
    Routine Announce();

    int actualLevel = 0;
    Ref<engine::AudioSource> aSource;
};

REGISTER_COMPONENT(kx_LevelChecker);

void kx_LevelChecker::Describe(engine::Type<kx_LevelChecker>& type) {
    type.Field("showTime", &kx_LevelChecker::showTime)
        .Field("ContentUI", &kx_LevelChecker::ContentUI, engine::Required)
        .Field("levelText", &kx_LevelChecker::levelText, engine::Required)
        .Field("animator", &kx_LevelChecker::animator, engine::Required)
        .Field("showClip", &kx_LevelChecker::showClip, engine::Required)
        .Field("newLevelSound", &kx_LevelChecker::newLevelSound);
}

void kx_LevelChecker::OnEnable() {
    // The kill's score shows only once the service has confirmed it, so the test is made again then.
    constexpr float ConfirmationSeconds = 1.0f;
    kx_EventHandler::onLocalKill.Add(this, [this](const KillInfo&) {
        Check();
        Invoke("Check", ConfirmationSeconds, &kx_LevelChecker::Check);
    });
    actualLevel = kx_LevelManager::Instance()->GetLevelID();
    ContentUI->SetActive(false);
    aSource = GetComponent<engine::AudioSource>();
}

void kx_LevelChecker::Check() {
    if (OfflineState::Game() || !IsActiveAndEnabled()) return;
    const int level = kx_LevelManager::Instance()->GetLevelID(kx_LevelManager::GetRuntimeLocalScore());
    if (actualLevel >= level) return;
    actualLevel = level;
    StopAllRoutines();
    StartRoutine(Announce());
}

Routine kx_LevelChecker::Announce() {
    levelText->text = std::to_string(actualLevel);
    ContentUI->SetActive(true);
    animator->Play("show", 0);
    if (newLevelSound) aSource->PlayOneShot(newLevelSound);
    co_await engine::Seconds(showClip->length + showTime);
    animator->Play("hide", 0);
    co_await engine::Seconds(showClip->length);
    ContentUI->SetActive(false);
}
