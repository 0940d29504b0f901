/*
 * Turns the shapes of a model into placed triangles and keeps the results. OnLoaded only reads the
 * shapes; the first call of Pieces cuts them, and CoarsePieces, LocalBounds and GetMesh all build
 * on that list. Cut makes the facets of a shape once, and Place then transforms them for each
 * copy. The full and coarse lists must match piece for piece, since CoarsePieces carries bounds
 * across by index.
 */
#include "engine/render/model.h"

#include "engine/render/meshing/facets.h"
#include "engine/render/meshing/shape_reader.h"

namespace engine {
namespace {

// Swaps the first match only and returns at once, so "LeftHand" becomes "RightHand" and is not
// swapped back. A name with neither word stays as it is.
std::string OtherSide(std::string bone) {
    for (const auto& [from, to] : {std::pair<std::string_view, std::string_view>{"Left", "Right"}, {"Right", "Left"}}) {
        if (const std::size_t at = bone.find(from); at != std::string::npos) return bone.replace(at, from.size(), to);
    }
    return bone;
}

Model::Piece Place(const Model::Shape& shape, const meshing::Facets& facets, const Model::Shape::Copy& copy) {
    Model::Piece piece = shape.look;
    if (copy.swapsSides) piece.bone = OtherSide(piece.bone);
    const glm::mat3 linear(copy.pose);
    // The inverse transpose keeps normals at right angles to their surfaces when a copy is
    // stretched unevenly. It needs a pose that can be inverted, which Cut checks.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    // Surfaces follow the shape's own axes but keep their size and line up with those of its neighbours.
    const Vector3 scale{Length(linear[0]), Length(linear[1]), Length(linear[2])};
    // The copy's position measured in the shape's own axes. With a stretch of 2 and a move of 6
    // along x this is 3, so a corner at 1 is textured at (1 + 3) * 2 = 8, just where it is placed.
    const Vector3 origin = glm::inverse(linear) * Vector3(copy.pose[3]);

    // Starts inside out, so that the first position included sets both ends.
    piece.bounds = {Vector3(Infinity), Vector3(-Infinity)};
    piece.vertices.reserve(facets.corners.size());
    for (const meshing::Corner& corner : facets.corners) {
        const Vector3 position(copy.pose * Vector4(corner.position, 1));
        const Vector2 uv = shape.textureSize && piece.paint.surface.value_or(0) == 0
                               ? meshing::Project(corner.position, corner.facing) / *shape.textureSize + 0.5f
                               : meshing::Project((corner.position + origin) * scale, corner.facing);
        piece.vertices.push_back({position, Normalized(forNormals * corner.normal), uv});
        piece.bounds.Include(position);
    }
    piece.indices = facets.indices;
    // A mirroring pose turns every triangle inside out. Reversing the whole list restores them: 0
    // 1 2 3 4 5 becomes 5 4 3 2 1 0.
    if (glm::determinant(linear) < 0) std::ranges::reverse(piece.indices);
    return piece;
}

/// Every copy of each shape that has any area. `coarse` takes the simpler solid where there is one.
std::vector<Model::Piece> Cut(const std::vector<Model::Shape>& shapes, bool coarse) {
    std::vector<Model::Piece> pieces;
    for (const Model::Shape& shape : shapes) {
        meshing::Facets facets = meshing::MakeFacets(*shape.solid, shape.smoothDegrees);
        // Skipped for both lists alike. A coarse solid without area falls back to the full facets
        // below, so that it does not drop a piece from one list only.
        if (facets.indices.empty()) continue;
        if (coarse && shape.coarseSolid) {
            meshing::Facets simpler = meshing::MakeFacets(*shape.coarseSolid, shape.smoothDegrees);
            if (!simpler.indices.empty()) facets = std::move(simpler);
        }
        for (const Model::Shape::Copy& copy : shape.copies) {
            if (glm::determinant(copy.pose) != 0) pieces.push_back(Place(shape, facets, copy));
        }
    }
    return pieces;
}

}  // namespace

void Model::Describe(Type<Model>& type) {
    type.Field("shapes", &Model::shapeNodes_).Field("paints", &Model::paints_);
}

REGISTER_ASSET(Model);

// With no shapes to cut, these pieces serve as the coarse ones too.
Model::Model(std::vector<Piece> pieces) : pieces_(std::move(pieces)) {}

void Model::OnLoaded() {
    shapes_ = std::make_shared<const std::vector<Shape>>(ShapeReader::ReadModel(*this));
}

const std::vector<Model::Piece>& Model::Pieces() const {
    if (!pieces_) pieces_ = shapes_ ? Cut(*shapes_, false) : std::vector<Piece>();
    return *pieces_;
}

const std::vector<Model::Piece>& Model::CoarsePieces() const {
    if (coarsePieces_) return *coarsePieces_;
    const std::vector<Piece>& full = Pieces();
    // Checked before cutting, so that a model without simpler solids does not keep a second copy
    // of the same triangles.
    if (!shapes_ || std::ranges::none_of(*shapes_, [](const Shape& shape) { return shape.coarseSolid != nullptr; }))
        return full;
    coarsePieces_ = Cut(*shapes_, true);
    // As large as the full pieces, so that both sort and fit their bones alike.
    for (std::size_t i = 0; i < full.size(); ++i) (*coarsePieces_)[i].bounds = full[i].bounds;
    return *coarsePieces_;
}

Bounds Model::LocalBounds() const {
    // An empty model has default bounds. Otherwise the union starts from the first piece, so the
    // origin is not drawn in needlessly.
    if (Pieces().empty()) return {};
    Bounds bounds = Pieces().front().bounds;
    for (const Piece& piece : Pieces()) {
        bounds.Include(piece.bounds.min);
        bounds.Include(piece.bounds.max);
    }
    return bounds;
}

const Mesh& Model::GetMesh() const {
    if (mesh_) return *mesh_;
    Mesh& mesh = mesh_.emplace();
    for (const Piece& piece : Pieces()) {
        // Indices count from the piece's own first vertex. After a piece of 24 vertices, index 0
        // of the next one becomes 24.
        const auto first = static_cast<std::uint32_t>(mesh.positions.size());
        mesh.parts.push_back({.firstIndex = static_cast<std::uint32_t>(mesh.indices.size()),
                              .indexCount = static_cast<std::uint32_t>(piece.indices.size()),
                              .slot = piece.slot,
                              .solid = piece.solid});
        for (const Vertex& vertex : piece.vertices) {
            mesh.positions.push_back(vertex.position);
            mesh.normals.push_back(vertex.normal);
        }
        for (const std::uint32_t index : piece.indices) mesh.indices.push_back(first + index);
    }
    return mesh;
}

}  // namespace engine
