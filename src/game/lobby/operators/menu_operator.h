#pragma once

#include "game/prelude.h"

namespace KRTA::PlayerSelector {

/// Dresses the menu's soldier as the operator that the player chose for his favourite team, and again whenever he
/// chooses another.
class kx_MenuOperator : public engine::Component {
public:
    static void Describe(engine::Type<kx_MenuOperator>& type);

    /// Takes the model and paints of the chosen operator's body.
    void Dress();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace KRTA::PlayerSelector
