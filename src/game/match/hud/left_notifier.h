#pragma once

#include "game/ground/widgets_fwd.h"
#include "game/prelude.h"

/// One short-lived notice at the left edge of the HUD.
class kx_UILeftNotifier : public engine::Component {
public:
    static void Describe(engine::Type<kx_UILeftNotifier>& type);

    /// Shows the text and destroys the notice after that many seconds.
    void SetInfo(const std::string& text, float seconds);

    Ref<engine::Text> m_Text;
};
