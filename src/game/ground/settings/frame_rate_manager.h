#pragma once

#include "game/prelude.h"

namespace engine {
class Choice;
}

/// Applies the stored frame-rate limit and offers the choice of another.
class kx_FrameRateManager : public engine::Component {
public:
    static void Describe(engine::Type<kx_FrameRateManager>& type);

    /// `option` is an index into the settings' frame-rate options.
    void OnChange(int option);

    /// May be none.
    Ref<engine::Choice> optionDropdown;

private:
    void OnCreate() override;
};
