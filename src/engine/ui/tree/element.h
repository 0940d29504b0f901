#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Clip;
class Graphic;
class LayoutGroup;
class ScrollView;
class Selectable;
}  // namespace engine

namespace engine::ui {

/// The UI components of one object, so that a walk of the tree need not search for them. Some may be disabled.
struct Parts {
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Clip* clip = nullptr;
    ScrollView* scrollView = nullptr;
    LayoutGroup* layout = nullptr;
    Selectable* selectable = nullptr;
    std::vector<Graphic*> graphics;
    std::vector<Component*> pointerHandlers;
};

/// What the toolkit remembers about one object.
struct Element {
    Parts parts;
    /// Together they change whenever a component comes or goes.
    std::size_t componentCount = 0;
    int lastComponentId = -1;

    /// The size of the content, which holds for one layout pass.
    unsigned widthPass = 0, heightPass = 0;
    float contentWidth = 0.0f, contentHeight = 0.0f, heightMeasuredAt = 0.0f;
    /// Where the parent's layout has put it.
    Rect slot;
};

const Parts& PartsOf(const RectTransform& transform);

/// Null for a component that is absent or disabled.
template <class T>
T* IfEnabled(T* component) {
    return component && component->Enabled() ? component : nullptr;
}

}  // namespace engine::ui
