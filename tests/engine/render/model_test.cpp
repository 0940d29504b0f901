/*
 * Writes small models as YAML text, loads them through the engine and checks what comes out:
 * meshes, pieces, coarse pieces, baked parts, buried faces and the light grid. Most tests go
 * through Load, which wraps a list of shapes in a content file of its own, and then compare the
 * pieces with numbers worked out by hand. The two Volume functions serve as the common proof that
 * a surface is closed and faces outwards, since a missing or reversed triangle shifts the sum.
 */
#include "engine/render/model.h"

#include "engine/render/frame/baking.h"
#include "engine/render/frame/buried_faces.h"
#include "engine/render/frame/light_grid.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ModelTest : public support::WorldTest {
protected:
    // Puts the shapes on the third line of the file, which the test of load errors relies on.
    // Names count up from shape1, so a later model can include an earlier one by that name.
    AssetRef<Model> Load(const std::string& shapes, const std::string& paints = "{}") {
        const std::string name = fmt::format("shape{}", ++count_);
        AddContent("models/" + name + ".yaml", "type: Model\npaints: " + paints + "\nshapes: [" + shapes + "]");
        return LoadAsset<Model>(name);
    }

private:
    // Starts again at 0 for each test, because GoogleTest builds a new fixture object every time.
    int count_ = 0;
};

/// Measured from a point off every axis, so it is only right for a closed surface that faces outwards everywhere.
float Volume(const Triangles& mesh) {
    // Adds up the signed volumes of the tetrahedra between each triangle and the measuring point.
    // Triangles seen from behind count negative, so on a closed surface everything outside it
    // cancels out.
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]] - Vector3(3, 5, 7); };
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(ModelTest, EverySolidIsClosedFacesOutwardsAndHasItsSize) {
    // The volumes follow from plain geometry. Four stairs, each 1 deep and 1 wide, with heights
    // 0.5, 1, 1.5 and 2 make 5. The bevel cuts 12 edges by 2 * 0.2² / 2 each, 0.48 in all, and
    // 0.043 of that is counted twice at the corners: 8 - 0.48 + 0.043 = 7.563. The negative scale
    // checks that mirroring does not turn a solid inside out.
    const struct {
        const char* shape;
        float volume;
        Vector3 size;
    } cases[] = {
        {"{box: [1, 2, 3]}", 6, {1, 2, 3}},
        {"{box: 2, bevel: 0.2}", 7.563f, {2, 2, 2}},
        {"{box: [1, 2, 3], scale: [-1, 1, 1], axis: x}", 6, {2, 1, 3}},
        {"{box: 2, taper: [0, 1]}", 4, {2, 2, 2}},
        {"{wedge: [1, 2, 3]}", 3, {1, 2, 3}},
        {"{stairs: [1, 2, 4], steps: 4}", 5, {1, 2, 4}},
        {"{cylinder: [1, 3], axis: z, sides: 64}", 3 * Pi, {2, 2, 3}},
        {"{cone: [1, 3], sides: 64}", Pi, {2, 3, 2}},
        {"{capsule: [1, 4], sides: 64}", Pi * 10 / 3, {2, 4, 2}},
        {"{dome: 1, sides: 64}", Pi * 2 / 3, {2, 1, 2}},
        {"{tube: [2, 1, 1], sides: 64}", 3 * Pi, {4, 1, 4}},
        {"{lathe: [[1, 1], [1, 0]], sides: 64}", Pi, {2, 1, 2}},
        {"{loft: [[1, 2, 3], [0, 2, 3]], round: 0}", 6, {2, 1, 3}},
        {"{extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [3, 1], [3, 0]], depth: 0.5, axis: x}", 2, {0.5f, 2, 3}},
        {"{beam: [[0, 0, 0], [4, 0, 0]], width: [1, 0.5]}", 2, {4, 0.5f, 1}},
    };
    for (const auto& [shape, volume, size] : cases) {
        const AssetRef<Model> model = Load(shape);
        // One percent leaves room for round shapes made of flat sides: a circle of 64 sides has
        // about 0.16% less area than a true one.
        EXPECT_NEAR(Volume(SolidTriangles(model->GetMesh())), volume, volume * 0.01f) << shape;
        EXPECT_LT(Distance(model->LocalBounds().Size(), size), 0.01f) << shape;
        const Model::Piece& piece = model->Pieces().at(0);
        for (std::size_t i = 0; i < piece.indices.size(); i += 3) {
            const auto corner = [&](int n) { return piece.vertices[piece.indices[i + n]]; };
            // The order of the corners gives this direction, and the stored normals must agree
            // with it. A triangle without area gives zero and fails as well.
            const Vector3 outwards =
                Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
            ASSERT_GT(Dot(outwards, corner(0).normal), 0) << shape;
        }
    }
}

TEST_F(ModelTest, GroupsCopiesAndIncludesPlaceAndPaintTheirShapes) {
    // Has to be the first load of the test, since the next model includes it as shape1.
    Load("{box: 1, at: [0, 1, 0], color: body}", "{body: {color: '#ff0000', surface: metal}}");
    const AssetRef<Model> model = Load(R"(
        {at: [0, 0, 10], color: steel, shapes: [{box: 1, at: [2, 0, 0], bone: RightHand, mirror: x}]},
        {model: shape1, repeat: {count: 2, step: [5, 0, 0]}, paints: {body: '#00ff00'}, solid: false})");
    std::vector<std::string> pieces;
    for (const Model::Piece& piece : model->Pieces()) {
        // Cuts off fractions, so the shapes are placed with their centres on whole numbers.
        const glm::ivec3 at = piece.bounds.Center();
        pieces.push_back(fmt::format("{} {} {} {} {}", at.x, at.y, at.z, piece.slot, piece.bone));
    }
    // A mirrored copy follows its original directly, with x negated and the bone changed to the
    // other hand. The repeated model keeps its own height of 1 and moves by 5 for the second copy.
    // A trailing space means that the piece has no bone.
    EXPECT_THAT(pieces, ElementsAre("2 0 10 steel RightHand", "-2 0 10 steel LeftHand", "0 1 0 body ", "5 1 0 body "));
    EXPECT_EQ(model->Pieces()[0].paint.color, Read<Color>(*Constant("palette.steel")));
    EXPECT_EQ(model->Pieces()[3].paint.color, Colors::Green);
    EXPECT_TRUE(model->Pieces()[3].paint.surface) << "repainting the colour keeps the surface";
    // Two solid boxes of volume 1 give 2; with the included pair it would be 4.
    EXPECT_NEAR(Volume(SolidTriangles(model->GetMesh())), 2, 0.01f) << "the included boxes are not solid";
}

TEST_F(ModelTest, MistakesAreLoadErrorsWithFileAndLine) {
    for (const char* shape :
         {"{box: 1, bevle: 1}", "{at: 1}", "{box: 1, sphere: 1}", "{box: [1, 0, 1]}", "{box: 1, color: stele}",
          "{box: 1, surface: lava}", "{lathe: []}", "{box: 1, mirror: w}", "{model: nothing}"}) {
        EXPECT_THAT([&] { Load(shape); }, testing::ThrowsMessage<ContentError>(HasSubstr(".yaml:3"))) << shape;
    }
    // A model that includes itself has to end in an error instead of loading without end.
    AddContent("models/loop.yaml", "type: Model\nshapes: [{model: loop}]");
    EXPECT_THROW(LoadAsset<Model>("loop"), ContentError);
}

TEST_F(ModelTest, SmallPiecesDropOutOfADrawFirst) {
    const AssetRef<Model> model = Load("{box: 0.1}, {box: 2}, {box: 3, material: common/glass}, {box: 0.5}");
    std::vector<PlacedPiece> pieces;
    for (const Model::Piece& piece : model->Pieces()) pieces.push_back(PlacedPiece::From(piece, {}));
    const BakedModel baked = BakePieces(pieces);
    // The glass box has a material of its own and so gets a part of its own; the three others
    // share the first.
    ASSERT_EQ(baked.parts.size(), 2u);
    // A box has 12 triangles, so 36 indices. At 0 all three boxes are drawn, at 1 only the one of
    // side 2 is left, and at 5 none.
    EXPECT_EQ(baked.parts[0].IndexCountDownTo(0), 3 * 36u);
    EXPECT_EQ(baked.parts[0].IndexCountDownTo(1), 36u);
    EXPECT_EQ(baked.parts[0].IndexCountDownTo(5), 0u);
    // The box of side 2 has its corners at 1 and -1; the smaller ones would give 0.25 or 0.05, and
    // the glass one 1.5.
    EXPECT_EQ(std::abs(baked.geometry.vertices[0].position.x), 1) << "the largest comes first";
}

std::size_t TriangleCount(const std::vector<Model::Piece>& pieces) {
    std::size_t count = 0;
    for (const Model::Piece& piece : pieces) count += piece.indices.size() / 3;
    return count;
}

float Volume(const Model::Piece& piece) {
    // Measured from the middle, which a small piece needs to keep its precision.
    Triangles mesh;
    // Adds the point that the other overload takes away again, so the corners end up relative to
    // the centre of the piece.
    for (const Model::Vertex& vertex : piece.vertices)
        mesh.vertices.push_back(vertex.position - piece.bounds.Center() + Vector3(3, 5, 7));
    mesh.indices = piece.indices;
    return Volume(mesh);
}

TEST_F(ModelTest, TheCoarseVersionIsSimplerPieceForPiece) {
    for (const std::string name : {"soldier/soldier", "weapons/rifle", "weapons/pistol"}) {
        SCOPED_TRACE(name);
        const AssetRef<Model> model = LoadAsset<Model>(name);
        const std::vector<Model::Piece>& full = model->Pieces();
        const std::vector<Model::Piece>& coarse = model->CoarsePieces();
        // Stops the test on a mismatch, because the loop below uses one index for both lists.
        ASSERT_EQ(coarse.size(), full.size());
        EXPECT_LT(TriangleCount(coarse), TriangleCount(full) * 2 / 3);
        for (std::size_t i = 0; i < full.size(); ++i) {
            EXPECT_EQ(coarse[i].bone, full[i].bone);
            EXPECT_EQ(coarse[i].slot, full[i].slot);
            EXPECT_EQ(coarse[i].paint, full[i].paint);
            // A coarse piece carries the exact bounds of the full one, not those of its fewer
            // vertices, so the extent really drawn is measured separately below.
            EXPECT_EQ(coarse[i].bounds.min, full[i].bounds.min);
            EXPECT_EQ(coarse[i].bounds.max, full[i].bounds.max);
            Bounds drawn = kNoBounds;
            for (const Model::Vertex& vertex : coarse[i].vertices) drawn.Include(vertex.position);
            EXPECT_LT(Distance(drawn.Size(), full[i].bounds.Size()), 0.2f * Length(full[i].bounds.Size()))
                << "piece " << i << " keeps its size";
            // Closed and facing outwards, and about as full: a box without its bevel is a little fuller.
            if (Volume(full[i]) > 0) {
                // A coarse piece turned inside out would give a negative ratio and fail. Pieces
                // without a positive volume, such as flat sheets, are skipped, as there is nothing
                // to divide by.
                EXPECT_THAT(Volume(coarse[i]) / Volume(full[i]), testing::AllOf(testing::Gt(0.8f), testing::Lt(1.6f)))
                    << "piece " << i;
            }
        }
    }

    const AssetRef<Model> plain =
        Load("{box: 1}, {loft: [[0, 1, 1], [1, 1, 1]], round: 0}, {cylinder: [1, 1], sides: 4}");
    // Compares addresses: with nothing to simplify, both calls return the very same list.
    EXPECT_EQ(&plain->CoarsePieces(), &plain->Pieces()) << "nothing to simplify";
    const AssetRef<Model> round =
        Load("{loft: [[0, 1, 2], [1, 1, 2]], round: 0.5}, {box: 1, bevel: 0.1, at: [3, 0, 0]}");
    // The loft is left with six sides of 2 triangles and two ends of 4, the box with 12 and no
    // bevel: 32 in all.
    EXPECT_EQ(TriangleCount(round->CoarsePieces()), 6 * 2 + 2 * 4 + 12);
}

TEST_F(ModelTest, FacesInsideOrAgainstAClosedConvexPieceAreLeftOut) {
    // The expected count is in triangles, summed over all pieces of the model. The last two fields
    // apply to the first shape alone.
    struct Case {
        std::string shapes;
        std::size_t hidden;
        const char* why;
        int coverGroup = 0;
        bool covers = true;
    };
    // The first shape covers the others.
    const std::string ground = "{box: [4, 1, 4], at: [0, -0.5, 0]}, ";
    // A face of a box is 2 triangles. The beam runs from x = 0 to 1 and the wall from -0.1 to 0.1,
    // so just the beam's end lies wholly inside; its long sides reach out and stay.
    const Case cases[] = {
        {ground + "{box: 1, at: [0, 0.5, 0]}", 2, "the bottom of a crate on the ground"},
        {ground + "{box: 1, at: [1, 0.5, 0], mirror: x}", 4, "and of its mirror image"},
        {"{box: [0.2, 2, 4]}, {box: [1, 0.1, 0.1], at: [0.5, 0, 0]}", 2, "the end of a beam in a wall"},
        {"{box: 1}, {box: 1}", 0, "of twins each face shows"},
        {"{box: 2}, {cylinder: [0.5, 1]}", 44, "a drum in a box"},
        {"{quad: [4, 4], axis: y}, {box: 1, at: [0, 0.5, 0]}", 0, "a sheet encloses nothing"},
        {"{tube: [2, 1.5, 2]}, {box: 0.2}", 0, "nor the hole in a tube"},
        {ground + "{box: 1, at: [0, 0.5, 0]}", 0, "glass hides nothing", 0, false},
        {ground + "{box: 1, at: [0, 0.5, 0]}", 0, "nor another group", 8},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.why);
        const AssetRef<Model> model = Load(test.shapes);
        std::vector<PlacedPiece> pieces = PlacedPiece::AllOf(*model, {});
        std::vector<Burial> burials;
        // Keeps pointers into the vector of pieces, which must not grow from here on.
        for (PlacedPiece& placed : pieces) burials.push_back({&placed, 0, true});
        burials[0].group = test.coverGroup;
        burials[0].covers = test.covers;
        HideBuriedFaces(burials);
        std::size_t hidden = 0;
        for (const PlacedPiece& placed : pieces) {
            // A piece has a list of shown indices only if it lost some; without one it counts as
            // fully visible.
            if (placed.shown) hidden += (placed.piece->indices.size() - placed.shown->size()) / 3;
        }
        EXPECT_EQ(hidden, test.hidden);
    }
}

TEST_F(ModelTest, ARoomKeepsTheSkyOutAndItsLampIn) {
    const AssetRef<Model> room = Load("{box: [100, 1, 100], at: [0, -0.5, 0]}, {box: [6, 4, 6], at: [0, 2, 0]}");
    // Both point into the model's pieces, so the model has to stay loaded while they are in use.
    const PlacedPiece ground{&room->Pieces()[0]}, walls{&room->Pieces()[1]};
    const LightGrid grid({{-10, 0, -10}, {10, 4, 10}}, {&ground, &walls}, {{{1, 2, 0}, Vector3(1), 8}});
    // The walls stand at x = 3 and -3. The second point is about 3.2 from the lamp but on the far
    // side of a wall, so the lamp must not reach it; the third lies in the open, far from the
    // room.
    const glm::ivec4 inside = grid.At({0, 1, 0}), behindWall = grid.At({4, 1, 0}), open = grid.At({9, 1, 9});
    EXPECT_LT(inside.a, behindWall.a);
    EXPECT_LT(behindWall.a, open.a);
    EXPECT_GT(inside.r, 80);
    EXPECT_EQ(behindWall.r, 0);
}

}  // namespace
}  // namespace engine
