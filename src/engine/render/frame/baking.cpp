/*
 * Merges painted pieces of models into one mesh whose indices are grouped by material and, within
 * a material, run from the largest piece to the smallest. The list of pieces is made from a model
 * and its paints, can then be given poses, tints and hidden triangles, and is baked in one go,
 * with a second bake for the coarse cuts. Position, colour and finish are written into the
 * vertices, so pieces that differ only in these share a part.
 */
#include "engine/render/frame/baking.h"

#include "engine/render/patterns/surfaces.h"

namespace engine {
namespace {

constexpr Color kUnpainted = Colors::White;

std::uint8_t Byte(float fraction) {
    return static_cast<std::uint8_t>(Clamp01(fraction) * 255 + 0.5f);
}

/// How far a scale stretches the texture coordinates of a face, so that surfaces can keep their size.
Vector2 Stretch(const Vector3& normal, const Vector3& scale) {
    // Normal and scale are both in the piece's own axes. The axis that the face looks along most
    // drops out: with a scale of (4, 1, 2), a top face gets (4, 2) and a side facing x gets (2,
    // 1).
    const Vector3 weight = glm::abs(normal);
    if (weight.y > std::max(weight.x, weight.z)) return {scale.x, scale.z};
    return {weight.x > weight.z ? scale.z : scale.x, scale.y};
}

void Append(gpu::Geometry& geometry, const PlacedPiece& placed) {
    const Model::Piece& piece = *placed.piece;
    const Color color = placed.paint.color.value_or(kUnpainted) * placed.tint;
    const std::uint8_t surface = placed.paint.surface.value_or(0);
    const float tile = patterns::Surfaces()[surface].tileMetres;
    const glm::mat3 linear(placed.pose);
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    const Vector3 scale = surface ? Vector3(Length(linear[0]), Length(linear[1]), Length(linear[2])) : Vector3(1);

    gpu::Vertex baked;
    baked.color = {Byte(color.r * piece.shade), Byte(color.g * piece.shade), Byte(color.b * piece.shade),
                   Byte(color.a)};
    baked.finish = {surface, Byte(placed.paint.gloss.value_or(0)), Byte(placed.paint.glow.value_or(0)), 0};
    // A piece's indices count from its own first vertex, so they are shifted by the vertices
    // already there. Every vertex is added even when `shown` leaves triangles out, which keeps
    // those indices valid.
    const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
    for (const Model::Vertex& vertex : piece.vertices) {
        baked.position = placed.pose * Vector4(vertex.position, 1);
        baked.normal = gpu::PackNormal(Normalized(forNormals * vertex.normal));
        baked.uv = vertex.uv * Stretch(vertex.normal, scale) / tile;
        geometry.vertices.push_back(baked);
    }
    const std::vector<std::uint32_t>& indices = placed.shown ? *placed.shown : piece.indices;
    for (std::uint32_t index : indices) geometry.indices.push_back(first + index);
    // A mirroring pose flips the winding of triangles. Reversing the whole run flips it back and
    // keeps corners together: 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
    if (glm::determinant(linear) < 0)
        std::reverse(geometry.indices.end() - std::ssize(indices), geometry.indices.end());
}

/// The index of the element that `matches`, which is added when there is none.
template <class T, class Matches>
std::size_t IndexOrAdd(std::vector<T>& items, Matches matches, T added) {
    const auto index = static_cast<std::size_t>(std::ranges::find_if(items, matches) - items.begin());
    if (index == items.size()) items.push_back(std::move(added));
    return index;
}

}  // namespace

std::uint32_t BakedModel::Part::IndexCountDownTo(float size) const {
    // Steps hold running totals, so the last one still large enough has the answer. With 36
    // indices down to 4 m and 72 down to 1 m, a size of 2 gives 36 and a size of 5 gives 0.
    const auto tooSmall = std::ranges::partition_point(steps, [&](const Step& step) { return step.pieceSize >= size; });
    return tooSmall == steps.begin() ? 0 : std::prev(tooSmall)->indexCount;
}

const gpu::Mesh& BakedModel::Mesh() const {
    // The geometry must be complete by the first call, as later changes to it are not uploaded.
    if (!mesh_) {
        mesh_ = std::make_unique<gpu::Mesh>();
        mesh_->Upload(geometry);
    }
    return *mesh_;
}

PlacedPiece PlacedPiece::From(const Model::Piece& piece, const Paints& paints) {
    const auto repaint = paints.find(piece.slot);
    return {.piece = &piece,
            .paint = repaint == paints.end() ? piece.paint : piece.paint.Under(repaint->second),
            .material = piece.material};
}

std::vector<PlacedPiece> PlacedPiece::AllOf(const Model& model, const Paints& paints) {
    const std::vector<Model::Piece>& full = model.Pieces();
    const std::vector<Model::Piece>& coarse = model.CoarsePieces();
    std::vector<PlacedPiece> pieces;
    pieces.reserve(full.size());
    for (std::size_t i = 0; i < full.size(); ++i) {
        pieces.push_back(From(full[i], paints));
        // The same vector for both means that there is no coarse version. Otherwise the two must
        // match index for index.
        if (&coarse != &full) pieces.back().coarse = &coarse[i];
    }
    return pieces;
}

float PlacedPiece::Size() const {
    const Vector3 size =
        piece->bounds.Size() * Vector3(glm::length(pose[0]), glm::length(pose[1]), glm::length(pose[2]));
    // A box of 4 by 1 by 0.25 m has faces of 4, 0.25 and 1 square metres, so its size is 2.
    return std::sqrt(std::max({size.x * size.y, size.y * size.z, size.z * size.x}));
}

namespace {

BakedModel BakeOnly(const std::vector<PlacedPiece>& pieces) {
    struct Entry {
        const PlacedPiece* placed;
        std::size_t part, bone;
        float size;
    };
    BakedModel model;
    std::vector<Entry> entries;
    // Bones are numbered in the model's order, which no repainting changes.
    for (const PlacedPiece& placed : pieces) {
        const std::string& bone = placed.piece->bone;
        entries.push_back({&placed,
                           IndexOrAdd(model.parts, [&](const auto& part) { return part.material == placed.material; },
                                      {placed.material}),
                           IndexOrAdd(model.bones, [&](const auto& known) { return known.name == bone; }, {bone}),
                           placed.Size()});
    }
    // Parts and bones were numbered above in the order of the input, not of this sort, so a coarse
    // bake whose sizes sort differently still numbers its parts alike.
    std::ranges::stable_sort(entries, {}, [](const Entry& entry) { return std::pair(entry.part, -entry.size); });

    model.bounds = entries.empty() ? Bounds{} : kNoBounds;
    for (const Entry& entry : entries) {
        BakedModel::Part& part = model.parts[entry.part];
        if (part.steps.empty()) part.firstIndex = model.geometry.IndexCount();
        Append(model.geometry, *entry.placed);
        part.steps.push_back({entry.size, model.geometry.IndexCount() - part.firstIndex});
        // Resizing fills only the new places, which belong to the vertices that Append just added.
        model.boneOfVertex.resize(model.geometry.vertices.size(), static_cast<std::uint16_t>(entry.bone));
        Include(model.bones[entry.bone].bounds, entry.placed->WorldBounds());
        Include(model.bounds, entry.placed->WorldBounds());
    }
    return model;
}

}  // namespace

BakedModel BakePieces(const std::vector<PlacedPiece>& pieces) {
    BakedModel model = BakeOnly(pieces);
    if (std::ranges::any_of(pieces, [](const PlacedPiece& placed) { return placed.coarse != nullptr; })) {
        std::vector<PlacedPiece> coarse = pieces;
        for (PlacedPiece& placed : coarse) {
            // A piece without a coarse cut stays in with its full one, so the coarse bake has no
            // gaps.
            if (!placed.coarse) continue;
            placed.piece = placed.coarse;
            placed.shown = placed.coarseShown;
        }
        model.coarse = std::make_unique<const BakedModel>(BakeOnly(coarse));
    }
    return model;
}

Paints Overlay(Paints bottom, const Paints& top) {
    // The lookup creates an empty paint for a slot that `bottom` lacks; slots that `top` lacks
    // stay as they are.
    for (const auto& [slot, paint] : top) bottom[slot] = bottom[slot].Under(paint);
    return bottom;
}

}  // namespace engine
