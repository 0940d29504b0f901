#pragma once

#include <optional>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

/// How a picture meets a rectangle of other proportions.
NAMED_ENUM(ImageFit, Contain, Cover, Stretch);
/// Which way an image grows as `fill` goes from 0 to 1. The radial ones start at the top.
NAMED_ENUM(FillDirection, Right, Left, Up, Down, Clockwise, CounterClockwise);

/// What an Image shows: the first of `texture`, `sprite` and `icon` that is set, or else a plain box.
struct ImageLook {
    AssetRef<Texture> texture;
    AssetRef<Sprite> sprite;
    Icon icon;
    ImageFit fit = ImageFit::Contain;
    /// Fills what a contained picture leaves free.
    Color matte = Colors::Clear;

    /// Rounds the corners of a box or texture; a large one makes a pill or a disc.
    float radius = 0.0f;
    /// Leans a box: its top moves right by this many units for each unit of height.
    float slant = 0.0f;
    Color outline = Colors::Clear;
    float outlineWidth = 1.0f;
    /// A box fades from `color` to this, downwards or, with `sideways`, to the right.
    std::optional<Color> gradient;
    bool sideways = false;
    /// A soft shadow or glow around a box.
    Color shadow = Colors::Clear;
    float shadowSize = 16.0f;

    /// The part that is shown, 0 to 1.
    float fill = 1.0f;
    FillDirection fillTo = FillDirection::Right;

    bool operator==(const ImageLook&) const = default;
};

/// A tinted box, icon, drawing or texture.
class Image final : public Graphic, public ImageLook {
public:
    static void Describe(Type<Image>& type);

    /// Whether it stops the pointer. Unless told, a plain box does when it is at least half opaque.
    std::optional<bool> blocks;

    /// Each replaces the picture, of whichever kind.
    void SetSprite(AssetRef<Sprite> value);
    void SetTexture(AssetRef<Texture> value);
    void SetIcon(std::string_view name);
    void SetFill(float amount) { fill = amount; }

    bool BlocksPointer() const override;
    bool TakeChange() override;
    void Paint(ui::Painter& painter, const Rect& rect, Color shown) override;

private:
    void ClearPicture();

    ImageLook painted_;
};

}  // namespace engine
