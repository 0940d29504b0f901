/*
 * Sorts the components of an object by kind and keeps the result in its Element, so that repeated
 * walks skip the casts. PartsOf compares the component count and the last component's id with
 * those stored, and searches again through FindParts only when either differs.
 */
#include "engine/ui/tree/element.h"

#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"

namespace engine::ui {
namespace {

template <class T>
void Adopt(T*& slot, Component* component) {
    // The first match in component order wins.
    if (!slot) slot = dynamic_cast<T*>(component);
}

template <class... Handlers>
bool IsAnyOf(Component* component) {
    return (dynamic_cast<Handlers*>(component) || ...);
}

Parts FindParts(const Object& object) {
    Parts parts;
    for (const auto& owned : object.Components()) {
        Component* component = owned.get();
        Adopt(parts.canvas, component);
        Adopt(parts.group, component);
        Adopt(parts.clip, component);
        Adopt(parts.scrollView, component);
        Adopt(parts.layout, component);
        Adopt(parts.selectable, component);
        if (auto* graphic = dynamic_cast<Graphic*>(component)) parts.graphics.push_back(graphic);
        // Disabled handlers are kept too, because enabling one later does not trigger a new
        // search.
        if (IsAnyOf<PressHandler, ClickHandler, DragHandler, HoverHandler, ScrollHandler>(component)) {
            parts.pointerHandlers.push_back(component);
        }
    }
    return parts;
}

}  // namespace

const Parts& PartsOf(const RectTransform& transform) {
    Element& element = transform.State();
    const auto& components = transform.Self().Components();
    // The id catches a swap that leaves the count unchanged, such as one component removed and
    // another added.
    if (components.size() != element.componentCount || components.back()->InstanceId() != element.lastComponentId) {
        element.parts = FindParts(transform.Self());
        element.componentCount = components.size();
        element.lastComponentId = components.back()->InstanceId();
    }
    return element.parts;
}

}  // namespace engine::ui
