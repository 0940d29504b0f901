/*
 * Paints a box, icon, sprite or texture with its shadow, matte, fill and outline. The setters
 * leave one kind of picture set, Paint picks it in a fixed order, and TakeChange compares the look
 * with the last one it reported to tell whether a repaint is due.
 */
#include "engine/ui/image.h"

#include "engine/ui/drawing/painter.h"

namespace engine {
namespace {

constexpr float BlockingAlpha = 0.5f;

/// The rectangle that a picture of that size takes when it is fitted to `rect`.
Rect FrameOf(Vector2 natural, ImageFit fit, const Rect& rect) {
    if (fit == ImageFit::Stretch) return rect;
    // Treating sizes below 1 as 1 avoids dividing by zero. A 200 by 100 picture in a 100 by 100
    // rectangle has ratios 0.5 and 1: Contain takes 0.5 and gives 100 by 50, Cover takes 1 and
    // gives 200 by 100.
    const Vector2 ratio = rect.Size() / glm::max(natural, 1.0f);
    const Vector2 half =
        natural * (fit == ImageFit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y)) / 2.0f;
    return ui::RectBetween(rect.Center() - half, rect.Center() + half);
}

// The left and right bars take the full height, the other two only the width between them. They do
// not overlap, so a translucent matte has one even shade.
void PaintMatte(ui::Painter& painter, const Rect& rect, const Rect& frame, Color color) {
    const Rect hole = ui::Intersection(frame, rect);
    for (const Rect& bar :
         {ui::RectBetween(rect.Min(), {hole.x, rect.Max().y}), ui::RectBetween({hole.Max().x, rect.y}, rect.Max()),
          ui::RectBetween({hole.x, rect.y}, {hole.Max().x, hole.y}),
          ui::RectBetween({hole.x, hole.Max().y}, {hole.Max().x, rect.Max().y})}) {
        if (ui::HasArea(bar)) painter.Box(bar, 0.0f, color);
    }
}

}  // namespace

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>()
        .MainField("color")
        .Field("texture", &Image::texture)
        .Field("sprite", &Image::sprite)
        .Field("icon", &Image::icon)
        .Field("fit", &Image::fit)
        .Field("matte", &Image::matte)
        .Field("radius", &Image::radius)
        .Field("slant", &Image::slant)
        .Field("outline", &Image::outline)
        .Field("outlineWidth", &Image::outlineWidth)
        .Field("gradient", &Image::gradient)
        .Field("sideways", &Image::sideways)
        .Field("shadow", &Image::shadow)
        .Field("shadowSize", &Image::shadowSize)
        .Field("fill", &Image::fill)
        .Field("fillTo", &Image::fillTo)
        .Field("blocks", &Image::blocks)
        .Action("SetFill", &Image::SetFill);
}
REGISTER_COMPONENT(Image);

// Paint prefers a texture to a sprite and a sprite to an icon, so a leftover one could hide its
// replacement.
void Image::ClearPicture() {
    texture = nullptr;
    sprite = nullptr;
    icon = {};
}

void Image::SetSprite(AssetRef<Sprite> value) {
    ClearPicture();
    sprite = std::move(value);
}

void Image::SetTexture(AssetRef<Texture> value) {
    ClearPicture();
    texture = std::move(value);
}

void Image::SetIcon(std::string_view name) {
    ClearPicture();
    icon = Icon(name);
}

bool Image::BlocksPointer() const {
    // The alpha includes highlight and tint, so a box fading out stops blocking once it drops
    // below the limit.
    return blocks.value_or(!texture && !sprite && !icon && ShownColor().a >= BlockingAlpha);
}

bool Image::TakeChange() {
    // Only the ImageLook part is compared; `color` and `blocks` lie outside it.
    const ImageLook& look = *this;
    if (painted_ == look) return false;
    painted_ = look;
    return true;
}

void Image::Paint(ui::Painter& painter, const Rect& exact, Color shown) {
    // Written as a negation so that a NaN fill is rejected too.
    if (!ui::HasArea(exact) || !(fill > 0.0f)) return;
    const Rect rect = painter.Snap(exact);
    const Color tint = Tint();
    // The highlight and tint are already in `shown`, so the gradient's far end needs both as well.
    const ui::Brush brush(shown, gradient ? Highlighted(*gradient) * tint : shown, rect, sideways);
    painter.SetSlant(rect, slant);
    painter.SetFill(rect, fill, fillTo);
    painter.Shadow(rect, radius, shadowSize, shadow * tint);

    if (texture || sprite) {
        // A sprite marked to stretch overrides `fit`, but only when no texture takes its place.
        const bool stretches = !texture && sprite->stretch;
        const Vector2 natural = texture ? texture->Size() : sprite->NaturalSize();
        const Rect frame = painter.Snap(FrameOf(natural, stretches ? ImageFit::Stretch : fit, rect));
        // The matte fades along with the image.
        PaintMatte(painter, rect, frame, matte.WithAlpha(matte.a * shown.a));
        if (texture) {
            painter.Picture(texture, frame, rect, radius, brush);
        } else {
            painter.Picture(*sprite, frame, rect, radius, brush);
        }
    } else if (icon) {
        painter.Symbol(icon.Code(), rect, brush);
    } else {
        painter.Box(rect, radius, brush);
    }
    painter.Outline(rect, radius, outlineWidth, outline * tint);
}

}  // namespace engine
