/*
 * Draws icons on the interface over points in the world. ToScreen projects a point, KeepOnScreen
 * limits it to the screen and Draw paints around it; DrawClamped joins the three. The component
 * does this for its own position in OnGui, while other markers use the static functions directly.
 */
#include "game/match/markers/clamp_icon.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/gui.h"
#include "engine/ui/sprite.h"
#include "game/match/manager/game_manager.h"
#include "game/match/menu/room_menu.h"

namespace {

constexpr float EdgeMargin = 12.0f;

}  // namespace

REGISTER_COMPONENT(kx_ClampIcon);

void kx_ClampIcon::Describe(engine::Type<kx_ClampIcon>& type) {
    type.Field("isStatic", &kx_ClampIcon::isStatic)
        .Field("isPooled", &kx_ClampIcon::isPooled)
        .Field("Icon", &kx_ClampIcon::Icon)
        .Field("Offset", &kx_ClampIcon::Offset)
        .Field("size", &kx_ClampIcon::size)
        .Field("m_Color", &kx_ClampIcon::m_Color);
}

std::optional<Vector2> kx_ClampIcon::ToScreen(const Vector3& point) {
    const auto manager = kx_GameManager::Instance();
    const auto camera = manager ? manager->CameraRendered() : nullptr;
    if (!camera) return std::nullopt;
    const Vector3 viewport = camera->WorldToViewportPoint(point);
    // A point behind the camera can still yield plausible x and y, so depth has to rule it out.
    if (viewport.z <= 0.0f) return std::nullopt;
    // The viewport counts y from the bottom, the interface from the top: 0.75 on a screen 1080
    // high becomes 270.
    return Vector2(viewport.x, 1.0f - viewport.y) * engine::Screen::Size();
}

Vector2 kx_ClampIcon::KeepOnScreen(Vector2 pixels) {
    return glm::clamp(pixels, Vector2(EdgeMargin), engine::Screen::Size() - EdgeMargin);
}

void kx_ClampIcon::Draw(const AssetRef<engine::Sprite>& icon, Vector2 centre, float side, Color color) {
    // A side of 50 at a scale of 1.5 gives 75 pixels, drawn from 37.5 left of and above the
    // centre.
    const float pixels = side * engine::Gui::Scale();
    engine::Gui::DrawTexture({centre.x - pixels / 2.0f, centre.y - pixels / 2.0f, pixels, pixels}, icon, color);
}

void kx_ClampIcon::DrawClamped(const AssetRef<engine::Sprite>& icon, const Vector3& point, float side, Color color) {
    if (const auto centre = ToScreen(point)) Draw(icon, KeepOnScreen(*centre), side, color);
}

void kx_ClampIcon::OnGui() {
    const auto menu = kx_RoomMenu::Instance();
    // A static icon needs a menu object with the cursor locked; any other is drawn regardless.
    if (!isStatic || (menu && menu->isCursorLocked)) DrawClamped(Icon, Self().Position() + Offset, size, m_Color);
}

void kx_ClampIcon::SetTempIcon(AssetRef<engine::Sprite> icon, float time, int side) {
    Icon = std::move(icon);
    size = static_cast<float>(side);
    // A pool may hand the icon out again before its time is up.
    CancelInvoke();
    Invoke("Expire", time, [this] {
        // Read when the time is up, not when the icon was set.
        if (isPooled) {
            Self().SetActive(false);
        } else {
            engine::Destroy(Self());
        }
    });
}
