/*
 * Draws an objective's icon with its letter and its distance, and keeps markers from covering each
 * other. Draw projects the point, lets Place find a free box among those already taken in this
 * frame, and adds its own. The order of the calls thus matters: the first marker gets the place it
 * wants and later ones give way.
 */
#include "game/match/markers/objective_marker.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/gui.h"
#include "game/ground/localization/localization.h"
#include "game/match/manager/game_manager.h"
#include "game/match/markers/clamp_icon.h"

using engine::Rect;

namespace {

constexpr float EdgeMargin = 12.0f, Gap = 4.0f;
constexpr float LetterScale = 0.55f, DistanceScale = 0.45f;
/// The distance line under the icon, as a share of the icon's side.
constexpr float DistanceLine = 0.5f;

// Boxes that merely touch do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// The boxes of this frame's markers.
std::vector<Rect>& Taken() {
    static std::vector<Rect> taken;
    static int frame = -1;
    // All markers share one list, and the first call in a new frame empties it.
    if (frame != Time::FrameCount()) {
        frame = Time::FrameCount();
        taken.clear();
    }
    return taken;
}

}  // namespace

Rect ObjectiveMarker::Place(Vector2 wanted, Vector2 size, Vector2 screen, const std::vector<Rect>& taken) {
    // On a screen too small for the box the upper limit would fall below the lower one, which a
    // clamp does not allow; the outer max prevents that.
    const Vector2 least = Vector2(EdgeMargin), most = glm::max(least, screen - size - EdgeMargin);
    const Vector2 corner = glm::clamp(wanted - size / 2.0f, least, most);
    const float step = size.y + Gap;
    // Up and down by ever larger steps, the nearest free place first.
    for (int tries = 0; tries <= 2 * static_cast<int>(screen.y / step) + 2; ++tries) {
        // The tries give 0, -1, +1, -2, +2 steps and so on, and as y grows downwards, up comes
        // before down.
        const float shift = step * static_cast<float>((tries + 1) / 2) * (tries % 2 == 0 ? 1.0f : -1.0f);
        // Shifts beyond the margin all end at the same edge, so the box never leaves the screen on
        // the way.
        const Rect box{corner.x, std::clamp(corner.y + shift, least.y, most.y), size.x, size.y};
        if (std::ranges::none_of(taken, [&](const Rect& other) { return Overlap(box, other); })) return box;
    }
    // With every try taken, the marker overlaps others at its wanted place rather than vanish.
    return {corner.x, corner.y, size.x, size.y};
}

void ObjectiveMarker::Draw(const Vector3& point) const {
    const auto centre = kx_ClampIcon::ToScreen(point);
    const auto manager = kx_GameManager::Instance();
    const auto camera = manager ? manager->CameraRendered() : nullptr;
    if (!centre || !camera) return;
    const float pixels = std::max(side * engine::Gui::Scale(), MinimumSide);
    // The box is wider than the icon to leave room for the distance: an icon of 40 pixels gets 64
    // by 60.
    const Vector2 size(std::max(pixels, pixels * 1.6f), pixels * (1.0f + DistanceLine));
    std::vector<Rect>& taken = Taken();
    // The box is moved down by a quarter of the icon's side so that the icon, not the whole box,
    // is centred on the point. With 40 pixels the box starts 20 above the point and the icon ends
    // 20 below it.
    const Rect box = Place(*centre + Vector2(0, pixels * DistanceLine / 2.0f), size, engine::Screen::Size(), taken);
    taken.push_back(box);

    const Rect square{box.x + (box.width - pixels) / 2.0f, box.y, pixels, pixels};
    engine::Gui::DrawTexture(square, icon, color);
    if (!letter.empty()) {
        auto look = engine::Gui::LabelLook(pixels * LetterScale);
        look.weight = engine::FontWeight::Black;
        look.shadow = engine::Colors::Clear;
        engine::Gui::Label(square, letter, letterColor, look);
    }
    // One unit of the world counts as one metre.
    const int metres = engine::RoundToInt(engine::Distance(camera->Self().Position(), point));
    auto look = engine::Gui::LabelLook(pixels * DistanceScale);
    look.weight = engine::FontWeight::Bold;
    engine::Gui::Label({box.x, box.y + pixels, box.width, pixels * DistanceLine},
                       engine::Format(kx_Localization::Instance()->GetText("metres"), metres), engine::Colors::White,
                       look);
}
