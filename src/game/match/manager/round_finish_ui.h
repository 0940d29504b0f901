#pragma once

#include "game/prelude.h"

namespace engine {
class Text;
}

namespace KRTA::Runtime::UI::Layout {

/// A panel that names a round's winner and counts down to what follows.
class kx_RoundFinishUI : public engine::Component {
public:
    static void Describe(engine::Type<kx_RoundFinishUI>& type);

    void Show(const std::string& winner);
    void Hide();
    void SetCountDown(int count);

    Ref<Object> content;
    Ref<engine::Text> FinalUIText, FinalCountText, FinalWinnerText;
};

}  // namespace KRTA::Runtime::UI::Layout
