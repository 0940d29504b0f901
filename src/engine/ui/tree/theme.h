/*
 * Reads the hover and pressed colours and the sounds for widgets from named constants, with clear
 * colours and empty names where a constant is absent.
 */
#pragma once

#include <string>

#include "engine/assets/codec.h"
#include "engine/scene/world.h"

namespace engine::ui {

/// The values of `ui/theme.yaml` that widgets fall back on.
struct Theme : System {
    // These initialisers run once, when the Theme is constructed, so a constant that changes later
    // is not picked up by it.
    Color hover = Value<Color>("theme.hover", Colors::Clear);
    Color pressed = Value<Color>("theme.pressed", Colors::Clear);
    std::string hoverSound = Value<std::string>("theme.hoverSound", "");
    std::string clickSound = Value<std::string>("theme.clickSound", "");

private:
    template <class T>
    static T Value(std::string_view name, T fallback) {
        const Node* node = Constant(name);
        return node ? Read<T>(*node) : fallback;
    }
};

}  // namespace engine::ui
