/*
 * Shows one number of a countdown at a time, with a sound and an animation, while the caller does
 * the counting.
 */
#include "game/match/manager/count_down_ui.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"

void kx_CountDownUI::Describe(engine::Type<kx_CountDownUI>& type) {
    type.Field("Content", &kx_CountDownUI::Content, engine::Required)
        .Field("CountDownText", &kx_CountDownUI::CountDownText, engine::Required)
        .Field("CountAudio", &kx_CountDownUI::CountAudio)
        .Field("CountAnim", &kx_CountDownUI::CountAnim)
        .Field("ASource", &kx_CountDownUI::ASource);
}

Ref<kx_CountDownUI> kx_CountDownUI::Instance() {
    // Inactive objects are searched too, so the countdown is found even while it is switched off.
    return engine::Singleton<kx_CountDownUI>(engine::Inactive::Include);
}

void kx_CountDownUI::SetCount(int count) {
    if (!ASource) ASource = GetComponent<engine::AudioSource>();
    // The sound also plays for 0, where the number is hidden and the animation skipped.
    if (CountAudio && ASource) ASource->Play(CountAudio);
    CountDownText->text = std::to_string(count);
    Content->SetActive(count > 0);
    if (count > 0 && CountAnim) CountAnim->Play("count");
}

REGISTER_COMPONENT(kx_CountDownUI);
