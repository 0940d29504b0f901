#pragma once

#include "game/player/input/input_binding_ui.h"

/// The rebinding screen. Changes work at once; they are stored by Apply and undone by Revert or by leaving.
class kx_InputUI : public engine::Component {
public:
    static void Describe(engine::Type<kx_InputUI>& type);

    /// Whether this frame's key presses belong to a capture, so that nothing else may act on them.
    static bool IsCapturing();

    Ref<Object> KeyBindingTemplate;
    Ref<Object> ListPanel;
    Ref<Object> ConfirmChangeWindow;
    Ref<engine::Text> ConfirmChangeText;
    Ref<Object> RevertButton;
    Ref<Object> ApplyButton;
    /// Covers the screen during a capture, so that a captured mouse button clicks nothing.
    Ref<Object> CaptureShield;

    /// Reloads the stored bindings and makes a row for each.
    void InstanceKeys();
    /// Starts a capture for the row; false while another runs.
    bool ChangeKeyFor(kx_InputBindingUI& button);
    /// Answers the question whether to take an input from another action.
    void ConfirmChange(bool confirm);
    void ApplyChanges();
    void RevertChanges();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void WaitForInput();
    void Offer(const PendingButton& button);
    /// These remember the other action that has the input.
    bool isKeyUsed(engine::KeyCode key);
    bool isAxisUsed(const std::string& axis, int value);
    bool FindConflict(const std::function<bool(const KRTA::InputManager::ButtonData&)>& hasInput);
    void OnDetect();
    void CancelCapture();
    void SetFetching(bool fetching);
    void ShowUnsaved(bool unsaved);

    static inline Ref<kx_InputUI> lastCapturer_;

    /// The bindings that the rows point into.
    AssetRef<KRTA::InputManager::ButtonMapped> shown_;
    List<Ref<kx_InputBindingUI>> cachedBindings;
    bool isFetchingKey = false;
    /// The frame in which a capture last began or ended.
    int fetchFrame_ = -1;
    Ref<kx_InputBindingUI> currentFetchInput;
    PendingButton pendingButton;
    /// The row that already has the captured input.
    Ref<kx_InputBindingUI> pendingResetButton;
};
