/*
 * Puts models on the stage by one of two routes, chosen on enabling: static renderers are handed
 * to Scenery, and the others go through Renderer and add an item in Collect. The baked model is
 * made when first needed from the model and the effective paints, and kept until OnFieldsChanged
 * drops it, so a setter that alters either has to end there. The skinned renderer shares all this
 * but gives the stage a matrix for each bone instead of one pose.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/frame/scenery.h"

namespace engine {
namespace {

// The item points at the baked model and the material without owning them, so the renderer has to
// keep both while the stage is in use. The caller still fills in the bounds, and the pose or the
// bones.
Stage::Item ItemFor(const MeshRenderer& renderer, const BakedModel& baked) {
    return {.model = &baked,
            .material = renderer.SharedMaterial().Get(),
            .tint = renderer.tint,
            .emission = renderer.emission,
            .layer = renderer.Self().Layer(),
            .shadows = renderer.shadows};
}

}  // namespace

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Base<Renderer>()
        .Field("model", &MeshRenderer::model_)
        .Field("material", &MeshRenderer::material_)
        .Field("paints", &MeshRenderer::paints_)
        .Field("emission", &MeshRenderer::emission)
        .Field("shadows", &MeshRenderer::shadows)
        .Field("static", &MeshRenderer::static_)
        .MainField("model");
}

REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::OnEnable() {
    if (static_) {
        SystemOf<Scenery>().AddStatic(*this);
    } else {
        Renderer::OnEnable();
    }
}

void MeshRenderer::OnDisable() {
    // Scenery's answer decides, not `static_`, which may have changed since the renderer was
    // enabled.
    if (!SystemOf<Scenery>().RemoveStatic(*this)) Renderer::OnDisable();
}

void MeshRenderer::OnFieldsChanged() {
    baked_.reset();
    // A renderer that is not static needs nothing more: its next Collect bakes again.
    if (static_ && IsActiveAndEnabled()) SystemOf<Scenery>().InvalidateStatic();
}

AssetRef<MeshAsset> MeshRenderer::HeldMesh() const {
    return model_;
}

void MeshRenderer::SetModel(AssetRef<Model> model) {
    if (model == model_) return;
    model_ = std::move(model);
    OnFieldsChanged();
}

void MeshRenderer::SetMaterial(AssetRef<Material> material) {
    if (material == material_) return;
    material_ = std::move(material);
    ownsMaterial_ = false;
    OnFieldsChanged();
}

Material& MeshRenderer::OwnMaterial() {
    if (!ownsMaterial_) SetMaterial(material_ ? MakeAsset<Material>(*material_) : MakeAsset<Material>());
    // Set after SetMaterial, which clears it. Later calls then return the same copy until another
    // material is set.
    ownsMaterial_ = true;
    return *material_;
}

void MeshRenderer::SetPaint(std::string_view slot, const Paint& paint) {
    Paint& current = paints_[std::string(slot)];
    // Laying the new paint over the current one keeps what the new one leaves unset. If that
    // changes nothing, the baked model stays valid and a costly bake is saved.
    if (current.Under(paint) == current) return;
    current = current.Under(paint);
    OnFieldsChanged();
}

void MeshRenderer::SetPaints(Paints paints) {
    if (paints == paints_) return;
    paints_ = std::move(paints);
    OnFieldsChanged();
}

Paints MeshRenderer::EffectivePaints() const {
    return material_ ? Overlay(material_->paints, paints_) : paints_;
}

Bounds MeshRenderer::WorldBounds() const {
    return model_ ? Transformed(model_->LocalBounds(), Self().WorldMatrix()) : Bounds{};
}

const BakedModel* MeshRenderer::Baked() {
    if (!baked_ && model_) baked_ = SystemOf<Scenery>().Bake(model_, EffectivePaints());
    return baked_.get();
}

void MeshRenderer::Collect(Stage& stage) {
    const BakedModel* baked = Baked();
    if (!baked) return;
    Stage::Item& item = stage.items.emplace_back(ItemFor(*this, *baked));
    item.pose = Self().WorldMatrix();
    item.bounds = Transformed(baked->bounds, item.pose);
}

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& type) {
    type.Base<MeshRenderer>().Field("rootBone", &SkinnedMeshRenderer::rootBone).MainField("model");
}

REGISTER_COMPONENT(SkinnedMeshRenderer);

Ref<Object> SkinnedMeshRenderer::FindBone(std::string_view name) const {
    Object& root = rootBone ? *rootBone : Self();
    // Checked before the root's name, so a shape without a bone stays with this object even when
    // `rootBone` is another.
    if (name.empty()) return Self();
    const Ref<Object> bone = root.Name() == name ? Ref<Object>(root) : root.FindDescendant(name);
    return bone ? bone : Ref<Object>(Self());
}

void SkinnedMeshRenderer::Collect(Stage& stage) {
    const BakedModel* baked = Baked();
    if (!baked || baked->bones.empty()) return;
    // Names are looked up again only when the model changes. This keeps `bones_` in step with the
    // baked bones, which the loop below indexes together.
    if (boundModel_ != GetModel()) {
        boundModel_ = GetModel();
        bones_.clear();
        for (const BakedModel::Bone& bone : baked->bones) bones_.push_back(FindBone(bone.name));
    }

    Stage::Item& item = stage.items.emplace_back(ItemFor(*this, *baked));
    // Taken before the loop appends, so this renderer's matrices lie in one run from here, in the
    // order of the baked bones.
    item.firstBone = stage.bones.size();
    item.bounds = kNoBounds;
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        // A bone's object may be gone since the lookup, and this object then stands in. The
        // reference is good only until the next append, which may move the matrices.
        const Matrix4& pose = stage.bones.emplace_back((bones_[i] ? *bones_[i] : Self()).WorldMatrix());
        Include(item.bounds, Transformed(baked->bones[i].bounds, pose));
    }
}

}  // namespace engine
