#include "engine/render/paint.h"

#include "engine/render/meshing/shape_reader.h"

namespace engine {

Paint Paint::FromNode(const Node& node) {
    if (!node.IsMap()) return {.color = ReadPaintColor(node)};
    node.AllowOnly({"color", "surface", "gloss", "glow"});
    const Node* color = FindGiven(node, "color");
    return (color ? Paint{.color = ReadPaintColor(*color)} : Paint{}).Under(ReadFinish(node));
}

Paint Paint::Under(const Paint& top) const {
    return {top.color ? top.color : color, top.surface ? top.surface : surface, top.gloss ? top.gloss : gloss,
            top.glow ? top.glow : glow};
}

}  // namespace engine
