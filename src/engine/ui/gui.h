#pragma once

#include <string_view>

#include "engine/ui/text.h"

/// Drawing for one frame, from OnGui. Rectangles are pixels from the screen's top left. It lies over the scene and
/// under every canvas whose order is not negative.
namespace engine::Gui {

/// A missing picture draws nothing.
void DrawTexture(const Rect& rect, const AssetRef<Sprite>& sprite, Color tint = Colors::White);
void DrawTexture(const Rect& rect, const AssetRef<Texture>& texture, Color tint = Colors::White);
void Box(const Rect& rect, Color color, float radius = 0.0f);

/// Centred, with a shadow, and free to overflow.
TextLook LabelLook(float size = 14.0f);
/// The look's sizes are canvas units, so labels grow with the rest of the UI.
void Label(const Rect& rect, std::string_view text, Color color = Colors::White, const TextLook& look = LabelLook());

/// Pixels for each canvas unit: multiply by it to keep an icon's size in step with the rest of the UI.
float Scale();

}  // namespace engine::Gui
