#pragma once

#include "game/ground/widgets_fwd.h"
#include "game/prelude.h"

/// Makes the in-match options show the values that are in force whenever the page opens.
class OptionsPage : public engine::Component {
public:
    static void Describe(engine::Type<OptionsPage>& type);

    Ref<engine::Slider> Sensitivity, AimSensitivity, FieldOfView, Volume, ResolutionScale, MotionBlur;
    Ref<engine::Toggle> InvertVertical, InvertHorizontal, ShowFrameRate, MouseCapture, ChromaticAberration;
    Ref<engine::Choice> Quality, Anisotropy, Shadows, ShadowQuality, Upscaler;
    /// Offered only on a map that has some.
    Ref<Object> LightShafts;

private:
    void OnEnable() override;
};
