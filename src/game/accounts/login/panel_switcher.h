#pragma once

#include "game/prelude.h"

/// Shows one of its panels at a time: the panel manager of the login scene's tabbed layout.
class PanelSwitcher : public engine::Component {
public:
    static void Describe(engine::Type<PanelSwitcher>& type);
    static void ShowOnly(const List<Ref<Object>>& panels, int index);

    void OpenPanel(int index);

    List<Ref<Object>> panels;
};
