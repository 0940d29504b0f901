#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

// The UI as a player sees it, for tests. None of it needs a window.
namespace engine {

/// Every text on show, without its tags, from back to front.
std::vector<std::string> VisibleTexts();

/// Where to put the pointer to use a widget.
struct WidgetPoint {
    Ref<Object> object;
    /// Pixels from the screen's bottom left.
    Vector2 point{0.0f};
    /// Why a player could not use it: it is missing, hidden, covered or disabled. Empty if he can.
    std::string problem;
};

/// By the whole text that it shows, in any case. Of several, the topmost usable one.
WidgetPoint FindWidgetByText(std::string_view text);
/// By its object's name, after those of any of its ancestors: "Map/Next".
WidgetPoint FindWidgetByName(std::string_view name);

}  // namespace engine
