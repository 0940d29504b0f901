#pragma once

#include <unordered_map>

#include "engine/math/random.h"
#include "engine/render/frame/stage.h"

namespace engine {

class Camera;

/// Knows the running cameras, lights and renderers. It does no work until a frame is drawn.
class Scenery : public System {
public:
    // Each in the order they were enabled.
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<Environment*> environments;
    /// Effects draw from their own generator, so that a seeded run plays the same with and without a window.
    RandomGenerator random;

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void AddStatic(MeshRenderer& renderer);
    /// False when it was not among the static ones.
    bool RemoveStatic(MeshRenderer& renderer);
    void InvalidateStatic() { staticWorld_.reset(); }

    /// Renderers with the same model and paints share the result.
    std::shared_ptr<const BakedModel> Bake(const AssetRef<Model>& model, const Paints& paints);

    void Collect(Stage& stage);

private:
    struct Variant {
        AssetRef<Model> model;
        Paints paints;
        std::shared_ptr<const BakedModel> baked;
    };

    void MergeStatic(const Stage& stage);

    std::vector<Renderer*> renderers_;
    /// By instance id, so that they merge in a repeatable order.
    std::map<int, MeshRenderer*> staticRenderers_;
    std::shared_ptr<StaticWorld> staticWorld_;
    std::unordered_multimap<const Model*, Variant> variants_;
};

}  // namespace engine
