#pragma once

#include "engine/render/paint.h"

namespace engine {

class Texture;

NAMED_ENUM(Blend, Opaque, Alpha, Additive);

/// How shapes are drawn, beyond their paint. Most need none. A change to anything but
/// `paints` shows at once on everything that shares it.
class Material : public Asset {
public:
    static void Describe(Type<Material>& type);

    /// Multiplies the shapes' colours; its alpha counts unless the material is opaque.
    Color color = Colors::White;
    /// Added after lighting.
    Color emission = Colors::Black;
    Blend blend = Blend::Opaque;
    bool unlit = false;
    bool doubleSided = false;
    bool fog = true;
    /// Multiplies the colours too. It covers a quad or disc once, and a square metre of other shapes.
    AssetRef<Texture> texture;
    /// These move the texture and the shapes' surfaces; `scroll` is per second.
    Vector2 tiling{1};
    Vector2 offset{0};
    Vector2 scroll{0};
    /// Repaints the model's named slots when this is a renderer's material: a camouflage, a team's colours.
    Paints paints;
};

}  // namespace engine
