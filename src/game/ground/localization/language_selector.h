#pragma once

#include "game/prelude.h"

namespace engine {
class Choice;
}

/// Switches to the stored language when it is created, and offers the choice of another.
class kx_LanguageSelector : public engine::Component {
public:
    static void Describe(engine::Type<kx_LanguageSelector>& type);

    void OnChange(int id);

    /// May be none.
    Ref<engine::Choice> m_Dropdown;

private:
    void OnCreate() override;
};
