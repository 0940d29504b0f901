/*
 * Registers renderers, shares baked models between equal uses and fills a stage on Collect.
 * Changes to the still renderers invalidate their merged world, which is rebuilt when a Collect
 * finds none.
 */
#include "engine/render/frame/scenery.h"

#include "engine/render/frame/buried_faces.h"
#include "engine/render/frame/static_world.h"

namespace engine {
namespace {

/// Beyond this many baked models, those that nothing shows are dropped.
constexpr std::size_t kVariantsKept = 512;

}  // namespace

void Scenery::Add(Renderer& renderer) {
    renderer.listIndex_ = renderers_.size();
    renderers_.push_back(&renderer);
}

// Fills the gap with the last renderer: removing B from A, B, C, D leaves A, D, C, with D's index
// updated. The renderer must be in the list.
void Scenery::Remove(Renderer& renderer) {
    renderers_.back()->listIndex_ = renderer.listIndex_;
    renderers_[renderer.listIndex_] = renderers_.back();
    renderers_.pop_back();
}

void Scenery::AddStatic(MeshRenderer& renderer) {
    staticRenderers_[renderer.InstanceId()] = &renderer;
    InvalidateStatic();
}

bool Scenery::RemoveStatic(MeshRenderer& renderer) {
    if (staticRenderers_.erase(renderer.InstanceId()) == 0) return false;
    InvalidateStatic();
    return true;
}

std::shared_ptr<const BakedModel> Scenery::Bake(const AssetRef<Model>& model, const Paints& paints) {
    for (auto [variant, end] = variants_.equal_range(model.Get()); variant != end; ++variant) {
        if (variant->second.paints == paints) return variant->second.baked;
    }
    // A use count of 1 means that only this cache holds the model. Models in use stay, so the
    // limit can be exceeded.
    if (variants_.size() >= kVariantsKept) {
        std::erase_if(variants_, [](const auto& entry) { return entry.second.baked.use_count() == 1; });
    }
    std::vector<PlacedPiece> pieces = PlacedPiece::AllOf(*model, paints);
    std::vector<Burial> burials;
    std::vector<std::string> bones;
    for (PlacedPiece& placed : pieces) {
        const std::string& bone = placed.piece->bone;
        // Numbers bones by first appearance: head, arm, head become 0, 1, 0.
        const auto group = std::ranges::find(bones, bone) - bones.begin();
        if (group == std::ssize(bones)) bones.push_back(bone);
        burials.push_back({&placed, static_cast<int>(group), IsOpaque(placed)});
    }
    // Works through pointers into `pieces`, so that vector must not grow after the loop, and
    // baking has to wait for it.
    HideBuriedFaces(burials);
    const auto baked = std::make_shared<const BakedModel>(BakePieces(pieces));
    variants_.emplace(model.Get(), Variant{model, paints, baked});
    return baked;
}

void Scenery::MergeStatic(const Stage& stage) {
    staticWorld_ = std::make_shared<StaticWorld>();
    for (const auto& [id, renderer] : staticRenderers_) staticWorld_->Add(*renderer);
    staticWorld_->ShadeSurroundings(stage.bakedLamps);
    staticWorld_->Merge();
}

void Scenery::Collect(Stage& stage) {
    stage.Clear();
    if (!environments.empty()) stage.atmosphere = *environments.back();
    for (const Light* light : lights) stage.AddLight(*light);
    // Follows the lights, because merging reads the stage's baked lamps.
    if (!staticWorld_) MergeStatic(stage);
    stage.SetStaticWorld(*staticWorld_);
    for (Renderer* renderer : renderers_) renderer->Collect(stage);
}

}  // namespace engine
