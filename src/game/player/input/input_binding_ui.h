#pragma once

#include "game/player/input/button_data.h"

namespace engine {
class Text;
}
class kx_InputUI;

/// A key or one direction of an axis that the rebinding screen has captured.
struct PendingButton {
    bool isAKey = true;
    engine::KeyCode Key = engine::KeyCode::None;
    std::string Axis = {};
    int AxisValue = 1;
};

/// One row of the rebinding screen: an action and its two inputs. Its changes go straight into the live bindings.
class kx_InputBindingUI : public engine::Component {
public:
    static void Describe(engine::Type<kx_InputBindingUI>& type);

    Ref<engine::Text> KeyNameText;
    Ref<engine::Text> PrimaryKeyText;
    Ref<engine::Text> AltKeyText;
    /// Shown while that input is being captured.
    Ref<Object> PrimaryOverlay;
    Ref<Object> AltOverlay;

    /// The screen keeps `data` alive.
    void Set(KRTA::InputManager::ButtonData& data, kx_InputUI& uimanager);
    const KRTA::InputManager::ButtonData& Data() const { return *CachedData; }
    void ApplyUI();

    void OnEdit(bool primary);
    void OnChanged(const PendingButton& button);
    void CancelChange();
    /// Takes that input away from this action.
    void ResetKey(engine::KeyCode key);
    void ResetAxis(const std::string& axis);

private:
    void Assign(bool primary, const PendingButton& button);

    KRTA::InputManager::ButtonData* CachedData = nullptr;
    Ref<kx_InputUI> UIManager;
    bool waitingForPrimary_ = true;
};
