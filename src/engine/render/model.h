#pragma once

#include "engine/mesh/mesh.h"
#include "engine/render/material.h"

namespace engine {

/// A list of painted shapes, as docs/rendering.md describes. It is checked when it loads and cut into triangles when
/// they are first needed. Seen as a mesh, each piece is one part.
class Model : public MeshAsset {
public:
    static void Describe(Type<Model>& type);

    struct Vertex {
        Vector3 position;
        Vector3 normal;
        /// In metres, or 0..1 across a quad or disc.
        Vector2 uv;
    };

    /// One placed shape. Its positions are in the model's space, or in its bone's if it has one.
    struct Piece {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        Bounds bounds;
        /// The name that its colour was given by, under which it can be repainted.
        std::string slot;
        Paint paint;
        /// A factor on whatever colour it is painted.
        float shade = 1;
        /// Empty: the renderer's.
        AssetRef<Material> material;
        std::string bone;
        bool solid = true;
    };

    Model() = default;
    /// A model made by code.
    explicit Model(std::vector<Piece> pieces);

    const std::vector<Piece>& Pieces() const;
    /// The same pieces cut more simply, with half the sides and no bevels, for where a pixel hides that detail. The
    /// very same list when no shape would be simpler.
    const std::vector<Piece>& CoarsePieces() const;
    Bounds LocalBounds() const;
    /// The full pieces, in their order, with their slots. A piece's positions are in its bone's space if it has one.
    const Mesh& GetMesh() const override;

    void OnLoaded() override;

    struct Shape;

private:
    friend class ShapeReader;

    Node shapeNodes_;
    Paints paints_;
    std::shared_ptr<const std::vector<Shape>> shapes_;
    mutable std::optional<std::vector<Piece>> pieces_;
    mutable std::optional<std::vector<Piece>> coarsePieces_;
    mutable std::optional<Mesh> mesh_;
};

}  // namespace engine
