#pragma once

#include "game/prelude.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Text;
}  // namespace engine

/// The big number of the start countdown.
class kx_CountDownUI : public engine::Component {
public:
    static void Describe(engine::Type<kx_CountDownUI>& type);
    static Ref<kx_CountDownUI> Instance();

    /// 0 hides it.
    void SetCount(int count);

    Ref<Object> Content;
    Ref<engine::Text> CountDownText;
    AssetRef<engine::AudioClip> CountAudio;
    Ref<engine::Animator> CountAnim;
    Ref<engine::AudioSource> ASource;
};
