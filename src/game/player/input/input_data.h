#pragma once

#include "game/player/input/button_data.h"

namespace KRTA::InputManager {

/// The asset "InputManager": the default bindings of each layout, and the live ones with the player's changes.
class kx_InputData : public engine::Asset {
public:
    static void Describe(engine::Type<kx_InputData>& type);
    static AssetRef<kx_InputData> Instance();

    /// The current layout: one of the three below.
    AssetRef<ButtonMapped> Mapped;
    AssetRef<ButtonMapped> XboxLayout;
    AssetRef<ButtonMapped> PCXboxLayout;
    AssetRef<ButtonMapped> KeyboardLayout;
    bool useGamePadNavigation = true;
    /// Running is the binding "Run" rather than the stick pushed all the way.
    bool runWithButton = true;
    /// The templates of the gamepad's menu cursor.
    Ref<Object> GamePadInputModule;
    Ref<Object> GamePadPointerPrefab;

    /// The live bindings. Loading makes a new one.
    AssetRef<ButtonMapped> mappedInstance;

    InputType inputType() const;
    /// Playstation and Other have no layout of their own and change nothing.
    void SetLayout(InputType type);
    void Initialize();
    void LoadMapped();
    void SaveMappedInstance() const;
    void RevertMappedInstance() { LoadMapped(); }
    std::string MappedBindingKey() const;

    /// The live binding of that name; null, with a warning, when there is none.
    const ButtonData* FindBinding(std::string_view key);
    bool IsCached(std::string_view key) { return FindBinding(key) != nullptr; }
    bool GetButton(std::string_view key);
    bool GetButtonDown(std::string_view key);
    bool GetButtonUp(std::string_view key);

private:
    /// Places in the live list, by name.
    std::map<std::string, int, std::less<>> cachedKeys;
};

}  // namespace KRTA::InputManager
