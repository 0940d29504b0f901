/*
 * Reads a model's tree of shape nodes into a flat list of shapes. ReadShape settles the style,
 * gets its shapes from a group, an included model or ReadSolid, and then places them. Style is
 * handed down by value, so a node affects what is inside it but not its siblings, while copies
 * multiply on the way back out. Bad content ends the reading through Node::Fail.
 */
#include "engine/render/meshing/shape_reader.h"

#include "engine/render/patterns/surfaces.h"

namespace engine {
namespace {

using Copy = Model::Shape::Copy;

// Holds for one repeat; nested ones multiply, so 10 inside 10 makes 100 copies.
constexpr int kMostRepeats = 1000;

/// One copy of each of `inner` at each of `outer`.
std::vector<Copy> Combine(const std::vector<Copy>& outer, const std::vector<Copy>& inner) {
    std::vector<Copy> copies;
    for (const Copy& place : outer) {
        // The inner pose acts first, then the outer one. Two swaps of sides cancel out, hence the
        // comparison. If either list is empty, so is the result.
        for (const Copy& copy : inner) copies.push_back({place.pose * copy.pose, place.swapsSides != copy.swapsSides});
    }
    return copies;
}

std::vector<Copy> ReadRepeat(const Node& node) {
    node.AllowOnly({"count", "step", "turn"});
    const int count = node["count"].AsInt();
    // Zero is allowed and leaves the shape without copies.
    if (count < 0 || count > kMostRepeats) node.Fail("a count is 0 to " + std::to_string(kMostRepeats));
    const Vector3 step = ReadOr(node, "step", Vector3(0));
    const Vector3 turn = ReadOr(node, "turn", Vector3(0));
    std::vector<Copy> copies;
    for (int i = 0; i < count; ++i) {
        const auto times = static_cast<float>(i);
        // Step and turn are each multiplied from the start, not chained, so the turn does not bend
        // the row: with step (2, 0, 0) and turn (0, 90, 0), the third copy is at x = 4, turned by
        // 180 degrees.
        copies.push_back({PoseMatrix(step * times, Euler(turn * times), Vector3(1))});
    }
    return copies;
}

std::vector<Copy> ReadPlaces(const Node& node) {
    std::vector<Copy> copies;
    for (const Node& item : node.Items()) {
        const auto place = Read<std::vector<float>>(item);
        if (place.size() < 3 || place.size() > 5) item.Fail("a place is [x, y, z], then optionally a yaw and a scale");
        const float yaw = place.size() > 3 ? place[3] : 0;
        const float scale = place.size() > 4 ? place[4] : 1;
        copies.push_back({PoseMatrix({place[0], place[1], place[2]}, Euler(0, yaw, 0), Vector3(scale))});
    }
    return copies;
}

std::vector<Copy> ReadCopies(const Node& node) {
    // The order matters: the shape's own pose acts first, then repeat, places and mirror, each
    // round the result so far. So `scale` does not stretch the steps of a repeat, and a mirror
    // reflects the whole arrangement. A repeat of 3 at 2 places with one mirror axis makes 12
    // copies.
    std::vector<Copy> copies{{PoseMatrix(ReadOr(node, "at", Vector3(0)), Euler(ReadOr(node, "rotate", Vector3(0))),
                                         ReadOr(node, "scale", Vector3(1)))}};
    if (const Node* repeat = FindGiven(node, "repeat")) copies = Combine(ReadRepeat(*repeat), copies);
    if (const Node* places = FindGiven(node, "places")) copies = Combine(ReadPlaces(*places), copies);
    for (char axis : ReadOr(node, "mirror", std::string())) {
        if (axis < 'x' || axis > 'z') node.Fail("mirror takes the letters x, y and z");
        // Each letter doubles the copies: "xz" gives the original, its image in x, its image in z
        // and the image in both. Only x sets `swapsSides`.
        Copy image{Matrix4(1), axis == 'x'};
        image.pose[axis - 'x'][axis - 'x'] = -1;
        copies = Combine({Copy{}, image}, copies);
    }
    return copies;
}

}  // namespace

const Node* FindGiven(const Node& map, std::string_view key) {
    const Node* value = map.Find(key);
    return value && !value->IsNull() ? value : nullptr;
}

Color ReadPaintColor(const Node& node) {
    const bool named = node.IsScalar() && !node.AsString().starts_with('#');
    // A name the palette lacks is still read as a colour, so Read has the last word on it.
    const Node* fromPalette = named ? Constant("palette." + node.AsString()) : nullptr;
    return Read<Color>(fromPalette ? *fromPalette : node);
}

Paint ReadFinish(const Node& map) {
    Paint paint;
    if (const Node* surface = FindGiven(map, "surface")) {
        paint.surface = patterns::FindSurface(surface->AsString());
        if (!paint.surface) surface->Fail("unknown surface '" + surface->AsString() + "'");
    }
    // What the map does not give stays unset, so that laying this paint over an inherited one
    // leaves that part alone.
    paint.gloss = ReadOr<std::optional<float>>(map, "gloss", {});
    paint.glow = ReadOr<std::optional<float>>(map, "glow", {});
    return paint;
}

std::vector<Model::Shape> ShapeReader::ReadModel(const Model& model) {
    return ShapeReader(model.paints_).ReadList(model.shapeNodes_, {});
}

ShapeReader::Style ShapeReader::ReadStyle(const Node& node, Style style) const {
    Model::Piece& look = style.look;
    if (const Node* color = FindGiven(node, "color")) {
        // Only a name makes a slot that can be repainted; a colour written out clears the slot
        // inherited from the group.
        look.slot = color->IsScalar() && !color->AsString().starts_with('#') ? color->AsString() : "";
        const auto slot = paints_.find(look.slot);
        // The model's own paints go before the palette for the same name.
        look.paint = look.paint.Under(slot != paints_.end() ? slot->second : Paint::FromNode(*color));
    }
    // Comes after the colour, so a surface, gloss or glow on the shape itself wins over what its
    // slot's paint brings.
    look.paint = look.paint.Under(ReadFinish(node));
    look.material = ReadOr(node, "material", look.material);
    look.bone = ReadOr(node, "bone", look.bone);
    look.solid = ReadOr(node, "solid", look.solid);
    style.bevel = std::max(ReadOr(node, "bevel", style.bevel), 0.0f);
    // Shade multiplies down the tree where the other settings replace: 0.5 inside a group of 0.8
    // gives 0.4.
    look.shade *= ReadOr(node, "shade", 1.0f);
    style.sides = ReadOr(node, "sides", style.sides);
    style.smooth = ReadOr(node, "smooth", style.smooth);
    return style;
}

std::vector<Model::Shape> ShapeReader::ReadList(const Node& list, const Style& style) const {
    std::vector<Model::Shape> shapes;
    for (const Node& item : list.Items()) {
        if (!item.IsNull()) std::ranges::move(ReadShape(item, style), std::back_inserter(shapes));
    }
    return shapes;
}

std::vector<Model::Shape> ShapeReader::ReadIncluded(const Node& node, const Style& style) {
    const auto model = Read<AssetRef<Model>>(node["model"]);
    if (!model) return {};
    // A model's shapes are still unset while it is being read, so finding none means that the
    // includes have led back to it.
    if (!model->shapes_) node.Fail("a model cannot include itself");
    const Paints paints = ReadOr(node, "paints", Paints());
    // A copy, since the included model keeps its own list for others.
    std::vector<Model::Shape> shapes = *model->shapes_;
    for (Model::Shape& shape : shapes) {
        Model::Piece& look = shape.look;
        // The reverse of ReadStyle: the included shape's own paint lies over the style it is
        // placed in. The `paints` given with the include then go over both.
        look.paint = style.look.paint.Under(look.paint);
        if (const auto paint = paints.find(look.slot); paint != paints.end())
            look.paint = look.paint.Under(paint->second);
        if (!look.material) look.material = style.look.material;
        if (look.bone.empty()) look.bone = style.look.bone;
        // Either side can make the shape not solid, but neither can make it solid against the
        // other.
        look.solid = look.solid && style.look.solid;
        look.shade *= style.look.shade;
    }
    return shapes;
}

std::vector<Model::Shape> ShapeReader::ReadShape(const Node& node, const Style& inherited) const {
    node.AllowOnly({"box",    "wedge",  "stairs", "cylinder", "cone",     "capsule", "sphere", "dome",
                    "tube",   "torus",  "lathe",  "loft",     "extrude",  "beam",    "rod",    "rock",
                    "quad",   "disc",   "shapes", "model",    "bevel",    "steps",   "sides",  "round",
                    "depth",  "width",  "seed",   "paints",   "at",       "rotate",  "scale",  "axis",
                    "taper",  "shear",  "color",  "surface",  "gloss",    "glow",    "shade",  "smooth",
                    "mirror", "repeat", "places", "bone",     "material", "solid"});
    const Style style = ReadStyle(node, inherited);
    std::vector<Model::Shape> shapes;
    if (const Node* group = node.Find("shapes")) {
        shapes = ReadList(*group, style);
    } else if (node.Find("model")) {
        shapes = ReadIncluded(node, style);
    } else {
        Model::Shape& shape = shapes.emplace_back(ReadSolid(node, style.bevel, style.sides));
        shape.smoothDegrees = style.smooth.value_or(shape.smoothDegrees);
        shape.look = style.look;
    }
    const std::vector<Copy> copies = ReadCopies(node);
    // A shape from ReadSolid already has one copy, which holds the turn to its axis, so these
    // poses act after that turn. Shapes from a group or an included model bring all the copies
    // made inside.
    for (Model::Shape& shape : shapes) shape.copies = Combine(copies, shape.copies);
    return shapes;
}

}  // namespace engine
