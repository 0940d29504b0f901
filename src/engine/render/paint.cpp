/*
 * Reads and writes paints and lays one over another, where a field that is not set differs from
 * one set to zero.
 */
#include "engine/render/paint.h"

#include "engine/render/meshing/shape_reader.h"

namespace engine {

Paint Paint::FromNode(const Node& node) {
    if (!node.IsMap()) return {.color = ReadPaintColor(node)};
    node.AllowOnly({"color", "surface", "gloss", "glow"});
    const Node* color = FindGiven(node, "color");
    return (color ? Paint{.color = ReadPaintColor(*color)} : Paint{}).Under(ReadFinish(node));
}

Node Paint::ToNode() const {
    std::vector<Node::Entry> entries;
    // Alpha is written only when the colour is not fully opaque.
    if (color) entries.push_back({"color", Node::Scalar("#" + color->ToHex(color->a < 1.0f))});
    if (surface) entries.push_back({"surface", Write(static_cast<int>(*surface))});
    if (gloss) entries.push_back({"gloss", Write(*gloss)});
    if (glow) entries.push_back({"glow", Write(*glow)});
    return Node::Map(std::move(entries));
}

// Tests whether a field is set, not its value, so a glow of 0 on top still replaces a glow of 1.
Paint Paint::Under(const Paint& top) const {
    return {top.color ? top.color : color, top.surface ? top.surface : surface, top.gloss ? top.gloss : gloss,
            top.glow ? top.glow : glow};
}

}  // namespace engine
