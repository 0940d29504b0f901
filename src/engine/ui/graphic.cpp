/*
 * Keeps the colour state that graphics share: a timed tint and a highlight, which ShownColor
 * combines with the base colour.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/drawing/mesh.h"

namespace engine {

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::color).Action("SetColor", &Graphic::SetColor).Action("SetAlpha", &Graphic::SetAlpha);
}

Graphic::Graphic() = default;
// Defined here, where PaintedMesh is complete, as the unique_ptr needs.
Graphic::~Graphic() = default;

void Graphic::CrossFadeColor(Color tint, float seconds) {
    // Must be read before the other fields change, so that an interrupted fade continues from its
    // present tint.
    fadeFrom_ = Tint();
    fadeTo_ = tint;
    fadeStart_ = Time::Unscaled();
    fadeSeconds_ = seconds;
}

void Graphic::CrossFadeAlpha(float alpha, float seconds) {
    CrossFadeColor(fadeTo_.WithAlpha(alpha), seconds);
}

Color Graphic::Tint() const {
    if (fadeSeconds_ <= 0.0f) return fadeTo_;
    const float progress = (Time::Unscaled() - fadeStart_) / fadeSeconds_;
    return progress >= 1.0f ? fadeTo_ : Lerp(fadeFrom_, fadeTo_, progress);
}

Color Graphic::Highlighted(Color base) const {
    if (highlight_.a <= 0.0f) return base;
    const float alpha = highlight_.a + base.a * (1.0f - highlight_.a);
    // Alpha 0.5 over 0.5 gives 0.75, with two thirds of the highlight's colour.
    return Lerp(base, highlight_, highlight_.a / alpha).WithAlpha(alpha);
}

ui::PaintedMesh& Graphic::Mesh() {
    if (!mesh_) mesh_ = std::make_unique<ui::PaintedMesh>();
    return *mesh_;
}

}  // namespace engine
