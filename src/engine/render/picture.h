#pragma once

#include "engine/render/material.h"

namespace engine {

class Model;

/// How a texture is taken from a model or a template: weapon icons, portraits, map previews. A template does not run
/// for it. One that holds an Environment is shown under that sky; anything else on a see-through background.
struct Picture {
    static void Describe(Type<Picture>& type);

    AssetRef<Model> model;
    /// The name of a template; "template" in content.
    std::string templateName;
    /// Replaces the material of what is shown.
    AssetRef<Material> material;
    Paints paints;
    /// Where the camera looks, as Euler angles. The default shows the right side, with +z pointing right.
    Vector3 rotation{0, -90, 0};
    /// Where the camera stands. Without it, the camera backs away until the subject fits.
    std::optional<Vector3> position;
    float fieldOfView = 20;
    /// Above 1, the fitted subject is enlarged and cropped.
    float zoom = 1;
    /// A plain white shape, for the interface to tint.
    bool silhouette = false;
    Color background = Colors::Clear;
};

}  // namespace engine
