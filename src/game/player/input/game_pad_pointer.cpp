#include "game/player/input/game_pad_pointer.h"
#include <numeric>

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"
#include "game/player/input/input.h"
#include "game/player/input/input_data.h"

namespace KRTA::InputManager {

REGISTER_COMPONENT(kx_GamePadPointer);
REGISTER_COMPONENT(kx_GamePadPointerModule);

namespace {

/// Where a cursor that left the screen is put back, as a share of the screen.
constexpr float NearEdge = 0.01f, FarEdge = 0.99f;

/// The share of the screen's extent at which a cursor outside it is put back, or none when it is inside.
std::optional<float> EdgeFor(float share) {
    if (share < 0.0f) return NearEdge;
    if (share > 1.0f) return FarEdge;
    return std::nullopt;
}

}  // namespace

void kx_GamePadPointer::Describe(engine::Type<kx_GamePadPointer>& type) {
    type.Field("Resposiveness", &kx_GamePadPointer::Resposiveness)
        .Field("smoothing", &kx_GamePadPointer::smoothing)
        .Field("UIObject", &kx_GamePadPointer::UIObject)
        .Field("isActive", &kx_GamePadPointer::isActive, engine::Transient);
}

Ref<kx_GamePadPointer> kx_GamePadPointer::Instance() {
    return engine::Singleton<kx_GamePadPointer>(engine::Inactive::Include);
}

void kx_GamePadPointer::SetActiveIfGamePad(bool active) {
    if (!kx_Input::isGamePad()) return;
    if (const auto cursor = Instance()) cursor->SetActive(active);
}

void kx_GamePadPointer::OnCreate() {
    rectTransform = engine::RectTransform::Of(Self());
    smoothing = std::max(smoothing, 1);
    horizontalTraces.assign(smoothing, 0.0f);
    verticalTraces.assign(smoothing, 0.0f);
    isActive = Self().ActiveInHierarchy();
}

void kx_GamePadPointer::SetActive(bool active) {
    isActive = active;
    if (UIObject) UIObject->SetActive(active);
}

Vector2 kx_GamePadPointer::Position() const {
    return rectTransform->ScreenPosition();
}

bool kx_GamePadPointer::KeepInside() {
    const Vector2 screen = engine::Screen::Size();
    if (screen.x <= 0.0f || screen.y <= 0.0f) return false;
    const Vector2 pixels = Position();
    // When both are out, the height is mended first and the width in the next frame.
    if (const auto edge = EdgeFor(pixels.y / screen.y)) {
        rectTransform->SetScreenPosition({pixels.x, *edge * screen.y});
        return true;
    }
    if (const auto edge = EdgeFor(pixels.x / screen.x)) {
        rectTransform->SetScreenPosition({*edge * screen.x, pixels.y});
        return true;
    }
    return false;
}

void kx_GamePadPointer::OnFrame() {
    if (!isActive || KeepInside()) return;
    // The step is per frame, as the averaging is over frames.
    const int slot = iteration++ % smoothing;
    horizontalTraces[slot] = engine::Input::GetAxis("Horizontal");
    verticalTraces[slot] = engine::Input::GetAxis("Vertical");
    const auto average = [this](const List<float>& traces) {
        return std::accumulate(traces.begin(), traces.end(), 0.0f) / static_cast<float>(smoothing);
    };
    rectTransform->position += Vector2(average(horizontalTraces), average(verticalTraces)) * Resposiveness;
}

void kx_GamePadPointerModule::Describe(engine::Type<kx_GamePadPointerModule>& type) {
    type.Field("submitButton", &kx_GamePadPointerModule::submitButton)
        .Field("multipleClicksTimeout", &kx_GamePadPointerModule::multipleClicksTimeout)
        .Field("screenPos", &kx_GamePadPointerModule::screenPos, engine::Transient);
}

Ref<kx_GamePadPointerModule> kx_GamePadPointerModule::Instance() {
    return engine::Singleton<kx_GamePadPointerModule>(engine::Inactive::Include);
}

void kx_GamePadPointerModule::OnStart() {
    CheckImplementation();
}

void kx_GamePadPointerModule::CheckImplementation() {
    if (kx_InputData::Instance()->useGamePadNavigation) {
        Log::Info("The gamepad cursor drives the menus in place of the mouse and the touch screen");
        return;
    }
    Self().SetActive(false);
    if (const auto cursor = kx_GamePadPointer::Instance()) cursor->Self().SetActive(false);
}

void kx_GamePadPointerModule::OnDisable() {
    engine::PointerModule::OnDisable();
    pointer.Leave();
}

void kx_GamePadPointerModule::Process() {
    const auto cursor = kx_GamePadPointer::Instance();
    if (!cursor) return;
    // The player may turn the controller layout off in the settings; the mouse must then work at once.
    if (!kx_Input::isGamePad()) {
        if (!std::exchange(standingAside_, true)) {
            pointer.Leave();
            cursor->SetActive(false);
        }
        return ProcessMouseAndTouch();
    }
    if (std::exchange(standingAside_, false)) cursor->SetActive(true);
    pointer.multiClickSeconds = multipleClicksTimeout;
    if (!cursor->isActive) return pointer.Leave();
    screenPos = cursor->Position();
    pointer.MoveTo(screenPos);
    if (engine::Input::GetKeyDown(submitButton)) pointer.Press();
    // Buttons act on release, through submit.
    if (engine::Input::GetKeyUp(submitButton)) pointer.Release(true);
}

}  // namespace KRTA::InputManager
