#pragma once

#include <span>
#include <vector>

#include "engine/ui/tree/element.h"
#include "engine/ui/tree/place.h"

namespace engine::ui {

/// An object that is on show, with all that it has inherited from those above it.
struct Item {
    const RectTransform* transform = nullptr;
    const Canvas* root = nullptr;
    /// Pixels for each unit of the root canvas.
    float canvasScale = 1.0f;
    Place place;
    /// Pixels.
    Rect clip;
    float opacity = 1.0f;
    bool interactable = true;
    bool takesPointer = true;
    int order = 0;
    int sequence = 0;

    Object& Self() const { return transform->Self(); }
};

/// The enabled canvases, and what they show from back to front.
class Stack : public System {
public:
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    /// Lays everything out afresh. The result is good until game code runs.
    std::span<const Item> Build();
    /// The topmost item that takes the pointer there; null if none.
    static const Item* Hit(std::span<const Item> items, Vector2 pixels);

private:
    void Visit(Item item);

    std::vector<Canvas*> canvases_;
    std::vector<Item> items_;
};

}  // namespace engine::ui
