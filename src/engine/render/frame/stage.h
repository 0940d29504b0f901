#pragma once

#include "engine/render/environment.h"
#include "engine/render/frame/baking.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

namespace engine {

class StaticWorld;

/// A displayed colour as an amount of light.
inline Vector3 LightOf(const Color& color) {
    return {color.r * color.r, color.g * color.g, color.b * color.b};
}
inline Vector4 Channels(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

struct Lamp {
    Vector3 position;
    Vector3 light;
    float range = 0;
};

/// Everything there is to draw in one frame or picture, whichever camera looks at it.
class Stage {
public:
    struct Item {
        const BakedModel* model = nullptr;
        /// For the parts that have none of their own.
        const Material* material = nullptr;
        Color tint = Colors::White;
        Color emission = Colors::Black;
        int layer = 0;
        ShadowCasting shadows = ShadowCasting::On;
        bool isStatic = false;
        Matrix4 pose{1};
        Bounds bounds = {};
        /// Skinned items: where their poses begin in `bones`, and once they are posed, their indices in the frame's
        /// mesh, for the model and for its coarse version.
        std::optional<std::size_t> firstBone = {};
        mutable std::optional<std::uint32_t> posedIndex = {};
        mutable std::optional<std::uint32_t> posedCoarseIndex = {};
    };

    struct Look {
        EffectShape shape = EffectShape::Soft;
        float additive = 0;
        int layer = 0;
    };

    struct Billboard {
        Look look;
        Vector3 position;
        float size = 0;
        float angle = 0;
        Color color;
        ParticleFacing facing = ParticleFacing::Camera;
        /// Velocity: its added length. Forward: its normal.
        Vector3 direction;
        /// Drawn before what floats in the air.
        bool onSurface = false;
    };

    /// One stretch of a line or trail.
    struct Band {
        struct End {
            Vector3 position, heading;
            float width = 0;
            Color color;
        };
        Look look;
        End from, to;
    };

    struct Sun {
        /// The way its light travels.
        Vector3 direction = Axis::Down;
        Vector3 light{0};
        ShadowType shadows = ShadowType::None;
    };

    Atmosphere atmosphere;
    Sun sun;
    std::vector<Lamp> lamps;
    std::vector<Lamp> bakedLamps;
    StaticWorld* staticWorld = nullptr;
    std::vector<Item> items;
    std::vector<Matrix4> bones;
    std::vector<Billboard> billboards;
    std::vector<Band> bands;
    /// For whoever needs a list of points for a moment.
    std::vector<Vector3> scratchPoints;

    /// Empties the stage but keeps its storage.
    void Clear();
    void AddLight(const Light& light);
    void SetStaticWorld(StaticWorld& world);
};

}  // namespace engine
