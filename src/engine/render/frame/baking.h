#pragma once

#include "engine/render/frame/bounds.h"
#include "engine/render/gpu/device.h"
#include "engine/render/model.h"

namespace engine {

/// Painted pieces merged into one mesh, with one part for each material.
struct BakedModel {
    /// A part's pieces run from the largest to the smallest, so leaving out small ones only shortens the draw.
    struct Part {
        struct Step {
            float pieceSize;
            std::uint32_t indexCount;
        };

        AssetRef<Material> material;
        std::uint32_t firstIndex = 0;
        std::vector<Step> steps;

        /// The number of indices that covers every piece of at least that size, in metres.
        std::uint32_t IndexCountDownTo(float size) const;
    };

    struct Bone {
        std::string name;
        Bounds bounds = kNoBounds;
    };

    gpu::Geometry geometry;
    std::vector<Part> parts;
    Bounds bounds;
    std::vector<Bone> bones;
    std::vector<std::uint16_t> boneOfVertex;
    /// The model's coarse pieces, baked alike, part for part and bone for bone. Null where they are the same.
    std::unique_ptr<const BakedModel> coarse;

    /// Uploads on first use.
    const gpu::Mesh& Mesh() const;

private:
    mutable std::unique_ptr<gpu::Mesh> mesh_;
};

/// A piece of a model with its final paint and place.
struct PlacedPiece {
    const Model::Piece* piece = nullptr;
    /// The same piece of the model's coarse version, where it has one.
    const Model::Piece* coarse = nullptr;
    /// The triangles of each that are drawn, where others hide some of them; null for all.
    std::shared_ptr<const std::vector<std::uint32_t>> shown, coarseShown;
    Matrix4 pose{1};
    Paint paint;
    Color tint;
    AssetRef<Material> material;

    /// As the model has it, but for the slots that `paints` repaints.
    static PlacedPiece From(const Model::Piece& piece, const Paints& paints);
    /// Each piece of the model so, with its coarse cut.
    static std::vector<PlacedPiece> AllOf(const Model& model, const Paints& paints);
    Bounds WorldBounds() const { return Transformed(piece->bounds, pose); }
    /// The side of a square about as large as the piece's largest face.
    float Size() const;
};

/// Also bakes the coarse version, where any piece has a coarse cut.
BakedModel BakePieces(const std::vector<PlacedPiece>& pieces);

Paints Overlay(Paints bottom, const Paints& top);

}  // namespace engine
