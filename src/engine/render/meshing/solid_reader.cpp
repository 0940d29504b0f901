/*
 * Makes the solid that one shape's map describes. A table pairs each kind's key with its maker,
 * and ReadSolid calls the maker of the one kind given twice, for the full solid and for a coarse
 * one. Both are tapered and sheared alike while they still lie along their default axis. The turn
 * to the wanted axis is not worked into the points but stored as the shape's first copy.
 */
#include "engine/render/meshing/shape_reader.h"

namespace engine {
namespace {

using meshing::Solid;

constexpr int kDefaultSides = 12;
constexpr int kDefaultRodSides = 6;
constexpr int kMostSides = 64;
// The 12 sides of a default cylinder meet at 30 degrees and are shaded as round; the 6 of a
// default rod meet at 60 and keep their edges.
constexpr float kRoundSmoothDegrees = 40;
constexpr float kStepHeight = 0.2f;

NAMED_ENUM(ShapeAxis, x, y, z);

/// What a shape's maker is given.
struct Request {
    const Node& value;
    const Node& map;
    float bevel;
    std::optional<int> givenSides;
    /// For the version drawn where a pixel is too large to show small detail.
    bool coarse = false;

    int Sides(int fallback = kDefaultSides) const {
        constexpr int kFewestCoarseSides = 4;
        const int sides = ClampInt(givenSides.value_or(fallback), 3, kMostSides);
        // Halves the count, rounding up, but goes no lower than 4 unless the full shape has fewer:
        // 12 becomes 6, 5 becomes 4 and 3 stays 3.
        return coarse ? std::max((sides + 1) / 2, std::min(sides, kFewestCoarseSides)) : sides;
    }
    /// How much wider than its radius a polygon of Sides() is made, so that it covers as much as the full one.
    float Widening(int fallback = kDefaultSides) const {
        // Twice the area of a regular polygon of radius 1; the factor cancels out in the ratio.
        const auto area = [](int sides) {
            return static_cast<float>(sides) * std::sin(2 * Pi / static_cast<float>(sides));
        };
        // Compares with a request that is not coarse, so the full version gets exactly 1. From 12
        // sides to 6 the areas are 6 and 5.2, and the coarse shape is made about 1.07 times wider.
        return std::sqrt(area(Request{value, map, bevel, givenSides}.Sides(fallback)) / area(Sides(fallback)));
    }
    /// A solid round the y axis, widened for its sides.
    Solid Round(Solid solid, int fallback = kDefaultSides) const {
        // The fallback has to be the one that the solid's own side count was made with, or the
        // widening is for another polygon. Heights stay as they are. A disc is not round the y
        // axis, so its maker widens the radius instead.
        const float widening = Widening(fallback);
        for (Vector3& point : solid.points) point = {point.x * widening, point.y, point.z * widening};
        return solid;
    }
    Vector3 Size() const {
        const auto size = Read<Vector3>(value);
        if (std::min({size.x, size.y, size.z}) <= 0) value.Fail("a size is above zero");
        return size;
    }
    template <class T>
    std::vector<T> Points(std::size_t fewest) const {
        if (value.Items().size() < fewest) value.Fail("expected at least " + std::to_string(fewest) + " items");
        return Read<std::vector<T>>(value);
    }
};

Solid MakeCylinder(const Request& shape) {
    const auto numbers = shape.Points<float>(2);
    // The last number is the height and the one before it the second radius. With two numbers that
    // is also the first radius: [0.5, 2] is straight, and [0.5, 0.3, 2] narrows from 0.5 to 0.3.
    return shape.Round(
        meshing::Cylinder(numbers[0], numbers[numbers.size() - 2], numbers.back(), shape.bevel, shape.Sides()));
}

Solid MakeLoft(const Request& shape) {
    std::vector<meshing::Section> sections;
    for (std::vector<float> numbers : shape.Points<std::vector<float>>(2)) {
        if (numbers.size() != 3 && numbers.size() != 5)
            shape.value.Fail("a section is [y, width, depth] or [y, width, depth, x, z]");
        // Fills a missing x and z with zero, which leaves the section centred.
        numbers.resize(5);
        sections.push_back({numbers[0], {numbers[1], numbers[2]}, {numbers[3], numbers[4]}});
    }
    const float round = Clamp01(ReadOr(shape.map, "round", 0.4f));
    // With `round` at 0 the coarse loft comes out the same as the full one, and ReadSolid then
    // keeps only one.
    return meshing::Loft(sections, round, shape.coarse && round > 0);
}

Solid MakeBar(const Request& shape, bool round) {
    const auto [from, to] = Read<std::array<Vector3, 2>>(shape.value);
    const Vector2 width = ReadOr(shape.map, "width", Vector2(0.05f));
    const float length = Distance(from, to);
    Solid solid = round ? shape.Round(meshing::Cylinder(width.x / 2, width.y / 2, length, shape.bevel,
                                                        shape.Sides(kDefaultRodSides)),
                                      kDefaultRodSides)
                        : meshing::Box({width.x, length, width.y}, shape.bevel);
    // The bar is made along y. The right-hand turn acts first and lays y along z, which
    // LookRotation then points from one end to the other.
    const Quaternion turn = LookRotation(to - from) * Euler(90, 0, 0);
    for (Vector3& point : solid.points) point = (from + to) / 2.0f + turn * point;
    return solid;
}

/// How a kind of shape lies before `axis` turns it, and how it is shaded.
enum class Form { Angular, Round, Outline, Sheet };

// Makers are plain function pointers and can capture nothing, so all that they need comes in the
// Request.
struct Kind {
    std::string_view key;
    Form form;
    Solid (*make)(const Request&);
};

const Kind kKinds[] = {
    {"box", Form::Angular, [](const Request& shape) { return meshing::Box(shape.Size(), shape.bevel); }},
    {"wedge", Form::Angular, [](const Request& shape) { return meshing::Wedge(shape.Size()); }},
    {"stairs", Form::Angular,
     [](const Request& shape) {
         // Unless given, the number of steps follows from the height: stairs 1 m high get 5.
         const int steps = ReadOr(shape.map, "steps", RoundToInt(shape.Size().y / kStepHeight));
         return meshing::Stairs(shape.Size(), ClampInt(steps, 1, kMostSides));
     }},
    {"cylinder", Form::Round, MakeCylinder},
    {"cone", Form::Round,
     [](const Request& shape) {
         const auto size = Read<Vector2>(shape.value);
         return shape.Round(meshing::Cylinder(size.x, 0, size.y, 0, shape.Sides()));
     }},
    {"capsule", Form::Round,
     [](const Request& shape) {
         const auto size = Read<Vector2>(shape.value);
         return shape.Round(meshing::Capsule(size.x, size.y, shape.Sides()));
     }},
    {"sphere", Form::Round,
     [](const Request& shape) { return shape.Round(meshing::Capsule(shape.value.AsFloat(), 0, shape.Sides())); }},
    {"dome", Form::Round,
     [](const Request& shape) { return shape.Round(meshing::Dome(shape.value.AsFloat(), shape.Sides())); }},
    {"tube", Form::Round,
     [](const Request& shape) {
         return shape.Round(meshing::Tube(shape.Size().x, shape.Size().y, shape.Size().z, shape.Sides()));
     }},
    {"torus", Form::Round,
     [](const Request& shape) {
         const auto size = Read<Vector2>(shape.value);
         return shape.Round(meshing::Torus(size.x, size.y, shape.Sides()));
     }},
    {"lathe", Form::Round,
     [](const Request& shape) { return shape.Round(meshing::Lathe(shape.Points<Vector2>(2), shape.Sides())); }},
    {"loft", Form::Angular, MakeLoft},
    {"extrude", Form::Outline,
     [](const Request& shape) {
         return meshing::Extrude(shape.Points<Vector2>(3), shape.map["depth"].AsFloat(), shape.bevel);
     }},
    {"beam", Form::Angular, [](const Request& shape) { return MakeBar(shape, false); }},
    {"rod", Form::Round, [](const Request& shape) { return MakeBar(shape, true); }},
    {"rock", Form::Angular,
     [](const Request& shape) { return meshing::Rock(shape.Size(), ReadOr(shape.map, "seed", 0)); }},
    {"quad", Form::Sheet, [](const Request& shape) { return meshing::Quad(Read<Vector2>(shape.value)); }},
    {"disc", Form::Sheet,
     [](const Request& shape) { return meshing::Disc(shape.value.AsFloat() * shape.Widening(), shape.Sides()); }},
};

Bounds BoundsOf(const Solid& solid) {
    // Needs at least one point; ReadSolid turns away an empty solid before it gets here.
    Bounds bounds{solid.points.front(), solid.points.front()};
    for (const Vector3& point : solid.points) bounds.Include(point);
    return bounds;
}

void TaperAndShear(Solid& solid, const Node& node) {
    const Vector2 taper = ReadOr(node, "taper", Vector2(1));
    const Vector2 shear = ReadOr(node, "shear", Vector2(0));
    if (taper == Vector2(1) && shear == Vector2(0)) return;
    const Bounds bounds = BoundsOf(solid);
    for (Vector3& point : solid.points) {
        // Runs from 0 at the lowest point to 1 at the highest, along the solid's own y, because
        // the turn to `axis` comes later.
        const float height = InverseLerp(bounds.min.y, bounds.max.y, point.y);
        // Scales about the y axis and then shifts. With a taper of 0.5 and a shear of 0.3, a point
        // at x = 1 stays there at the bottom, moves to 0.9 halfway up and to 0.8 at the top.
        const Vector2 moved = Vector2(point.x, point.z) * glm::mix(Vector2(1), taper, height) + shear * height;
        point = {moved.x, point.y, moved.y};
    }
}

Quaternion AxisTurn(const Node& node, Form form) {
    // Outlines and sheets are made facing along z and the other forms standing along y. Each has
    // that as its default axis, which gives no turn at all.
    if (form == Form::Outline || form == Form::Sheet) {
        const ShapeAxis axis = ReadOr(node, "axis", ShapeAxis::z);
        return Euler(axis == ShapeAxis::y ? 90 : 0, axis == ShapeAxis::x ? -90 : 0, 0);
    }
    const ShapeAxis axis = ReadOr(node, "axis", ShapeAxis::y);
    return Euler(axis == ShapeAxis::z ? 90 : 0, 0, axis == ShapeAxis::x ? -90 : 0);
}

}  // namespace

Model::Shape ReadSolid(const Node& node, float bevel, std::optional<int> sides) {
    const auto given = [&](const Kind& kind) { return node.Find(kind.key) != nullptr; };
    // Two kinds in one map are refused as well as none, since the table's order would otherwise
    // decide between them.
    if (std::ranges::count_if(kKinds, given) != 1) node.Fail("a shape is of exactly one kind, such as box or cylinder");
    const Kind& kind = *std::ranges::find_if(kKinds, given);
    Solid solid = kind.make({node[kind.key], node, bevel, sides});
    if (solid.points.empty()) node.Fail("this shape has no area");
    TaperAndShear(solid, node);
    // The coarse version drops the bevel and is given the same sides, which Sides() then reduces.
    Solid coarse = kind.make({node[kind.key], node, 0, sides, true});
    TaperAndShear(coarse, node);

    Model::Shape shape;
    // Takes x and y, the plane that a sheet lies in before its turn. It is measured after the
    // taper and shear, so the texture spans the final outline.
    if (kind.form == Form::Sheet) shape.textureSize = Vector2(BoundsOf(solid).Size());
    shape.smoothDegrees = kind.form == Form::Round ? kRoundSmoothDegrees : 0;
    // Has to come before the full solid is moved away below. A box without a bevel is the same in
    // both versions, so its `coarseSolid` stays null.
    if (coarse.points != solid.points || coarse.faces != solid.faces)
        shape.coarseSolid = std::make_shared<Solid>(std::move(coarse));
    shape.solid = std::make_shared<Solid>(std::move(solid));
    shape.copies.push_back({glm::mat4_cast(AxisTurn(node, kind.form))});
    return shape;
}

}  // namespace engine
