#include "engine/ui/canvas.h"
#include "game/player/hud/menu_state.h"
#include "game/player/input/input.h"
#include "game/player/input/input_data.h"

using KRTA::InputManager::InputType;
using KRTA::InputManager::kx_InputData;

namespace {

/// Copies the template unless the scene has a copy already. None when nothing was made.
Ref<Object> InstantiateOnce(Ref<Object> original) {
    if (!original) return {};
    const std::string copyName = original->Name() + "(Clone)";
    for (Object* root : engine::RootObjects()) {
        if (root->Name() == copyName || root->FindDescendant(copyName)) return {};
    }
    return engine::Instantiate(original);
}

/// The match's HUD, which holds the in-match menu, or else the scene's first screen.
Ref<engine::Canvas> CursorCanvas() {
    const auto hud = kx_MenuState::Instance();
    return hud ? hud->GetComponentInChildren<engine::Canvas>() : engine::FindFirst<engine::Canvas>();
}

}  // namespace

void kx_Input::CheckGamePadRequired() {
    const auto data = kx_InputData::Instance();
    if (!data->mappedInstance || !data->useGamePadNavigation) return;
    const InputType type = data->mappedInstance->inputType;
    if (type != InputType::Xbox && type != InputType::Playstation) return;

    InstantiateOnce(data->GamePadInputModule);
    const Ref<engine::Canvas> canvas = CursorCanvas();
    const Ref<Object> cursor = InstantiateOnce(data->GamePadPointerPrefab);
    if (cursor && canvas) cursor->SetParent(canvas->Self(), engine::Keep::LocalPose);
}
