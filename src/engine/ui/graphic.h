#pragma once

#include <memory>

#include "engine/assets/type.h"

namespace engine {

namespace ui {
class Painter;
struct PaintedMesh;
}  // namespace ui

/// Something drawn in its object's rectangle. An object may have several; they are drawn in order, before its
/// children.
class Graphic : public Component {
public:
    static void Describe(Type<Graphic>& type);

    Graphic();
    ~Graphic() override;

    Color color;

    void SetColor(Color value) { color = value; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// Fade, in unscaled time, a tint by which `color` is multiplied. It starts as white.
    void CrossFadeColor(Color tint, float seconds);
    void CrossFadeAlpha(float alpha, float seconds);
    Color Tint() const;

    /// Lays a colour over `color`. Widgets show hover and press this way.
    void SetHighlight(Color highlight) { highlight_ = highlight; }
    Color ShownColor() const { return Highlighted(color) * Tint(); }

    /// The room that the content needs; the height may depend on the width it gets.
    virtual float PreferredWidth() { return 0.0f; }
    virtual float PreferredHeight(float /*width*/) { return 0.0f; }
    /// Whether it keeps the pointer from what lies behind it.
    virtual bool BlocksPointer() const { return false; }
    /// Whether anything but the colour has changed since the last call. An unchanged graphic is not painted again.
    virtual bool TakeChange() = 0;
    virtual void Paint(ui::Painter& painter, const Rect& rect, Color shown) = 0;

    ui::PaintedMesh& Mesh();

protected:
    Color Highlighted(Color base) const;

private:
    Color fadeFrom_, fadeTo_;
    float fadeStart_ = 0.0f, fadeSeconds_ = 0.0f;
    Color highlight_ = Colors::Clear;
    std::unique_ptr<ui::PaintedMesh> mesh_;
};

}  // namespace engine
