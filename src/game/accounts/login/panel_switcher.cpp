#include "game/accounts/login/panel_switcher.h"

REGISTER_COMPONENT(PanelSwitcher);

void PanelSwitcher::Describe(engine::Type<PanelSwitcher>& type) {
    type.Field("panels", &PanelSwitcher::panels, engine::Required).Action("OpenPanel", &PanelSwitcher::OpenPanel);
}

void PanelSwitcher::ShowOnly(const List<Ref<Object>>& panels, int index) {
    const Ref<Object> wanted = panels[index];
    for (const Ref<Object>& panel : panels) panel->SetActive(panel == wanted);
}

void PanelSwitcher::OpenPanel(int index) {
    ShowOnly(panels, index);
}
