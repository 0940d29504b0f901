#include "engine/mesh/mesh.h"

#include <gmock/gmock.h>

#include "engine/render/model.h"

namespace engine {
namespace {

using testing::ElementsAreArray;

/// Two triangles on one square, each corner written once for each triangle, as a piece with sharp edges is cut.
Model::Piece Square(const char* slot, bool solid, float height) {
    Model::Piece piece{.slot = slot, .solid = solid};
    for (const Vector2& corner :
         {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(0, 0), Vector2(1, 1), Vector2(1, 0)})
        piece.vertices.push_back({.position = {corner.x, height, corner.y}, .normal = {0, 1, 0}});
    piece.indices = {0, 1, 2, 3, 4, 5};
    return piece;
}

TEST(Mesh, AModelIsOnePartForEachPieceAndOnlyItsSolidPartsCollide) {
    const Model model({Square("Floor", true, 0), Square("Glass", false, 1), Square("Roof", true, 2)});
    const Mesh& mesh = model.GetMesh();
    ASSERT_EQ(mesh.parts.size(), 3u);
    EXPECT_EQ(mesh.parts[1].slot, "Glass");
    EXPECT_FALSE(mesh.parts[1].solid);
    EXPECT_EQ(mesh.parts[2].firstIndex, 12u);
    EXPECT_EQ(mesh.positions.at(mesh.indices.at(12)), Vector3(0, 2, 0));
    EXPECT_EQ(mesh.normals.size(), mesh.positions.size());

    // Within a part the repeated corners are one; the roof's are its own, and the glass has none.
    const Triangles solid = SolidTriangles(mesh);
    EXPECT_EQ(solid.vertices.size(), 8u);
    EXPECT_THAT(solid.indices, ElementsAreArray({0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
    EXPECT_EQ(solid.vertices[4], Vector3(0, 2, 0));
}

}  // namespace
}  // namespace engine
