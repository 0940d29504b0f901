#pragma once

#include "engine/input/key_code.h"
#include "game/ground/update/mono_behaviour.h"

/// The player's side of the push-to-talk indicator. No voice is transmitted.
class kx_PlayerVoice : public kx_MonoBehaviour {
public:
    static void Describe(engine::Type<kx_PlayerVoice>& type);

    engine::KeyCode PushButton = engine::KeyCode::P;
    /// The HUD's speaker icon.
    Ref<Object> RecorderIcon;

private:
    void OnCreate() override;
};
