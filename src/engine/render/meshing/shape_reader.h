#pragma once

#include "engine/render/meshing/solids.h"
#include "engine/render/model.h"

namespace engine {

/// One shape of a model with everything inherited filled in, and the places of its copies.
struct Model::Shape {
    struct Copy {
        Matrix4 pose{1};
        bool swapsSides = false;
    };

    std::shared_ptr<const meshing::Solid> solid;
    /// The same with fewer sides and no bevel, or null when that would be no simpler.
    std::shared_ptr<const meshing::Solid> coarseSolid;
    /// A quad or disc: this size spans the texture once.
    std::optional<Vector2> textureSize;
    float smoothDegrees = 0;
    std::vector<Copy> copies;
    /// Everything of a piece but its triangles.
    Piece look;
};

/// Turns the shape list of a model's content into shapes, or throws a ContentError.
class ShapeReader {
public:
    static std::vector<Model::Shape> ReadModel(const Model& model);

private:
    struct Style {
        Model::Piece look;
        float bevel = 0;
        std::optional<int> sides;
        std::optional<float> smooth;
    };

    explicit ShapeReader(const Paints& paints) : paints_(paints) {}
    Style ReadStyle(const Node& node, Style style) const;
    std::vector<Model::Shape> ReadShape(const Node& node, const Style& inherited) const;
    std::vector<Model::Shape> ReadList(const Node& list, const Style& style) const;
    static std::vector<Model::Shape> ReadIncluded(const Node& node, const Style& style);

    const Paints& paints_;
};

/// Null when the key is missing or null.
const Node* FindGiven(const Node& map, std::string_view key);
/// A colour, or the name of one in the palette.
Color ReadPaintColor(const Node& node);
/// The surface, gloss and glow that a map gives.
Paint ReadFinish(const Node& map);

template <class T>
T ReadOr(const Node& map, std::string_view key, T fallback) {
    const Node* value = FindGiven(map, key);
    return value ? Read<T>(*value) : fallback;
}

/// The solid that a shape's map describes, turned to its axis.
Model::Shape ReadSolid(const Node& node, float bevel, std::optional<int> sides);

}  // namespace engine
