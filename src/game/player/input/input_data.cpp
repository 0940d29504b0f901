/*
 * Holds the chosen default layout and a live copy of it that carries the player's changes, and
 * finds bindings in that copy by name. SetLayout only selects the defaults; Initialize then makes
 * the copy and lays the stored bindings over it. Lookups load the copy themselves if there is none
 * yet, and remember each place they find. Each layout saves under its own preference key.
 */
#include "game/player/input/input_data.h"

#include "engine/platform/preferences.h"

namespace KRTA::InputManager {

namespace {

constexpr const char* BindingsKey = "krta.input.bindings";

}  // namespace

void kx_InputData::Describe(engine::Type<kx_InputData>& type) {
    type.Field("Mapped", &kx_InputData::Mapped)
        .Field("XboxLayout", &kx_InputData::XboxLayout, engine::Required)
        .Field("PCXboxLayout", &kx_InputData::PCXboxLayout, engine::Required)
        .Field("KeyboardLayout", &kx_InputData::KeyboardLayout, engine::Required)
        .Field("useGamePadNavigation", &kx_InputData::useGamePadNavigation)
        .Field("runWithButton", &kx_InputData::runWithButton)
        .Field("GamePadInputModule", &kx_InputData::GamePadInputModule)
        .Field("GamePadPointerPrefab", &kx_InputData::GamePadPointerPrefab);
}

AssetRef<kx_InputData> kx_InputData::Instance() {
    // Weak, so that the asset goes with the run that loaded it.
    static std::weak_ptr<kx_InputData> cached;
    // The asset is loaded on the first call, and again once the earlier one has expired.
    if (cached.expired()) cached = engine::LoadAsset<kx_InputData>("InputManager").Shared();
    return cached.lock();
}

InputType kx_InputData::inputType() const {
    // Before a layout is chosen, the answer is Keyboard.
    return Mapped ? Mapped->inputType : InputType::Keyboard;
}

// The live bindings stay those of the former layout until Initialize runs.
void kx_InputData::SetLayout(InputType type) {
    if (type == InputType::PCController) Mapped = PCXboxLayout;
    if (type == InputType::Xbox) Mapped = XboxLayout;
    if (type == InputType::Keyboard) Mapped = KeyboardLayout;
}

void kx_InputData::Initialize() {
    LoadMapped();
}

void kx_InputData::LoadMapped() {
    // The remembered places belong to the old list and could point at the wrong binding, or past
    // the end, in the new one.
    cachedKeys.clear();
    // Changes go into a copy, so the default layout stays intact and loading again can start from
    // it.
    mappedInstance = Mapped ? engine::MakeAsset<ButtonMapped>(*Mapped) : nullptr;
    if (!mappedInstance || !engine::Preferences::HasKey(MappedBindingKey())) return;
    try {
        // The stored list replaces the default one as a whole. If reading throws, the assignment
        // never happens and the defaults stay. Before "::" the name Mapped means the type, not the
        // member.
        mappedInstance->mapped = Mapped::FromStoredText(engine::Preferences::GetString(MappedBindingKey()));
    } catch (const engine::ContentError& error) {
        Log::Warning("The stored key bindings are unreadable, so the defaults apply: {}", error.what());
    }
}

// Needs live bindings to exist. The key comes from the current layout, so save before switching to
// another.
void kx_InputData::SaveMappedInstance() const {
    engine::Preferences::SetString(MappedBindingKey(), mappedInstance->mapped.ToStoredText());
}

std::string kx_InputData::MappedBindingKey() const {
    // The number of the layout's type is part of the key, so renumbering InputType would separate
    // players from their saved bindings.
    return Mapped ? engine::Format("{0}.{1}", BindingsKey, static_cast<int>(Mapped->inputType)) : BindingsKey;
}

const ButtonData* kx_InputData::FindBinding(std::string_view key) {
    if (!mappedInstance) Initialize();
    // Still null when no layout is chosen, since there was nothing to copy.
    if (!mappedInstance) return nullptr;
    const List<ButtonData>& bindings = mappedInstance->mapped.ButtonMap;
    if (const auto cached = cachedKeys.find(key); cached != cachedKeys.end()) return &bindings[cached->second];

    // If two bindings share a name, the first one wins. A miss is not remembered, so each further
    // query searches and warns again.
    const int index = bindings.FindIndex([&](const ButtonData& binding) { return binding.KeyName == key; });
    if (index < 0) {
        Log::Warning("Key {} has not been mapped in the InputManager.", key);
        return nullptr;
    }
    // The map stores its own copy of the name, so the caller's view need not outlive the call.
    cachedKeys.emplace(key, index);
    return &bindings[index];
}

bool kx_InputData::GetButton(std::string_view key) {
    const ButtonData* binding = FindBinding(key);
    // An unmapped name reads as not held instead of failing.
    return binding && binding->isButton();
}

bool kx_InputData::GetButtonDown(std::string_view key) {
    const ButtonData* binding = FindBinding(key);
    return binding && binding->isButtonDown();
}

bool kx_InputData::GetButtonUp(std::string_view key) {
    const ButtonData* binding = FindBinding(key);
    return binding && binding->isButtonUp();
}

REGISTER_ASSET(kx_InputData);

}  // namespace KRTA::InputManager
