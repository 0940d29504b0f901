#pragma once

#include "engine/mesh/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class Model;
struct BakedModel;

NAMED_ENUM(ShadowCasting, On, Off, Only);

/// Shows a model at its object.
class MeshRenderer : public Renderer, public MeshHolder {
public:
    static void Describe(Type<MeshRenderer>& type);

    /// Added after lighting, for this renderer alone: a highlight, a pulse.
    Color emission = Colors::Black;
    /// Only: invisible but for its shadow, like the player's own body.
    ShadowCasting shadows = ShadowCasting::On;

    const AssetRef<Model>& GetModel() const { return model_; }
    void SetModel(AssetRef<Model> model);
    AssetRef<MeshAsset> HeldMesh() const override;

    /// The material of the shapes that name none; may be empty. It is shared with whoever else uses it.
    const AssetRef<Material>& SharedMaterial() const { return material_; }
    void SetMaterial(AssetRef<Material> material);
    /// A material that this renderer alone has, copied from the shared one on first use.
    Material& OwnMaterial();

    /// Repaints the shapes whose colour was given by that name. It wins over the material's paints.
    void SetPaint(std::string_view slot, const Paint& paint);
    void SetPaint(std::string_view slot, const Color& color) { SetPaint(slot, Paint{.color = color}); }
    /// Replaces all of the renderer's own paints: a slot that `paints` leaves out shows the model's colour again.
    void SetPaints(Paints paints);
    /// The material's paints under the renderer's own.
    Paints EffectivePaints() const;

    /// A static renderer is merged with the others and shades its surroundings. Showing, hiding or repainting one
    /// merges the whole scene again, and moving or tinting it later has no effect.
    bool IsStatic() const { return static_; }

    /// Empty without a model.
    Bounds WorldBounds() const;

    void OnFieldsChanged() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Collect(Stage& stage) override;
    /// None without a model.
    const BakedModel* Baked();

private:
    AssetRef<Model> model_;
    AssetRef<Material> material_;
    Paints paints_;
    bool static_ = false;
    bool ownsMaterial_ = false;
    std::shared_ptr<const BakedModel> baked_;
};

/// Shows a model whose shapes follow bones, in one draw. A bone is the object of that name under `rootBone`.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static void Describe(Type<SkinnedMeshRenderer>& type);

    /// None: this object. Shapes without a bone, or whose bone is missing, stay with this object.
    Ref<Object> rootBone;

    Ref<Object> FindBone(std::string_view name) const;

private:
    void Collect(Stage& stage) override;

    std::vector<Ref<Object>> bones_;
    AssetRef<Model> boundModel_;
};

}  // namespace engine
