/*
 * Turns the items that Stack builds into the contents of the on-screen and in-world draw lists.
 * FillDrawLists hands them to DrawAll, which clears both lists and draws item by item. Each
 * graphic keeps its own mesh, so Repaint can return it as it is until something it was painted
 * from changes.
 */
#include "engine/ui/drawing/draw_system.h"

#include "engine/ui/canvas.h"
#include "engine/ui/drawing/gui_queue.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/tree/stack.h"

namespace engine::ui {
namespace {

/// Pixels beyond its rectangle that a graphic may reach, with a shadow or with text that overflows.
constexpr float Overhang = 256.0f;

const PaintedMesh& Repaint(Graphic& graphic, const Surface& surface) {
    PaintedMesh& mesh = graphic.Mesh();
    const Color color = graphic.ShownColor(), tint = graphic.Tint();
    // Read before painting: if the atlas starts afresh during Paint, the mesh keeps the older
    // number and is painted again at the next call.
    const int generation = SystemOf<Atlas>().Generation();
    const bool changed = graphic.TakeChange();
    if (!changed && mesh.surface == surface && mesh.color == color && mesh.tint == tint &&
        mesh.atlasGeneration == generation) {
        return mesh;
    }
    mesh.Clear();
    mesh.surface = surface;
    mesh.color = color;
    mesh.tint = tint;
    mesh.atlasGeneration = generation;
    Painter painter(mesh, surface);
    Guarded("painting the UI", [&] { graphic.Paint(painter, surface.place.rect, color); });
    return mesh;
}

void Draw(const Item& item) {
    const Insets overhang{-Overhang, -Overhang, -Overhang, -Overhang};
    // Negative insets grow the bounds, so an item 200 pixels outside its clip is still painted,
    // and one 300 pixels away is skipped.
    if (!HasArea(Intersection(overhang.Shrink(item.place.Bounds()), item.clip))) return;
    const Surface surface{item.place, item.clip, item.opacity, item.canvasScale};
    for (Graphic* graphic : PartsOf(*item.transform).graphics) {
        if (!graphic->Enabled() || graphic->Tint().a <= 0.0f) continue;
        const PaintedMesh& mesh = Repaint(*graphic, surface);
        if (item.root->world) {
            const Object& root = item.root->Self();
            // The mesh is in pixels; dividing by the canvas scale brings it back to canvas units
            // before the root's scale applies.
            mesh.AddToWorld(PoseMatrix(root.Position(), root.Rotation(), root.Scale() / item.canvasScale),
                            root.Layer());
        } else {
            mesh.AddToScreen();
        }
    }
}

void DrawAll(std::span<const Item> items) {
    // Clearing here lets a second pass in the same frame replace the first instead of adding to
    // it.
    DrawList::OnScreen().Clear();
    DrawList::InWorld().Clear();
    // The search needs items sorted by rising order. With orders -5, -1, 0 and 3, the immediate
    // GUI is drawn between -1 and 0.
    const auto overGui = std::ranges::lower_bound(items, 0, {}, &Item::order);
    std::for_each(items.begin(), overGui, Draw);
    SystemOf<GuiQueue>().Draw();
    std::for_each(overGui, items.end(), Draw);
}

class DrawSystem : public System {
    void Run(Phase phase) override {
        if (phase == Phase::UiDraw && DrawList::IsWanted()) FillDrawLists();
    }
};
REGISTER_SYSTEM(DrawSystem);
REGISTER_SYSTEM(GuiQueue);

}  // namespace

void FillDrawLists() {
    const std::span<const Item> items = SystemOf<Stack>().Build();
    const int generation = SystemOf<Atlas>().Generation();
    DrawAll(items);
    // An atlas that started afresh on the way has voided what was painted before.
    if (SystemOf<Atlas>().Generation() != generation) DrawAll(items);
}

}  // namespace engine::ui
