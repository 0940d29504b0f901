#pragma once

#include "engine/assets/type.h"

namespace engine {

/// How a shape is finished. What a paint leaves open stays as it was.
struct Paint {
    std::optional<Color> color = {};
    /// An index into the generated surfaces; a name in content.
    std::optional<std::uint8_t> surface = {};
    /// 0 matt to 1 polished.
    std::optional<float> gloss = {};
    /// 0 lit as usual, to 1 shining in its own colour.
    std::optional<float> glow = {};

    /// A colour, the name of one in the palette, or a map of the fields.
    static Paint FromNode(const Node& node);
    /// The fields that it sets, the colour in hexadecimal.
    Node ToNode() const;
    /// This paint with everything that `top` sets replaced.
    Paint Under(const Paint& top) const;
    bool operator==(const Paint&) const = default;
};

/// Paints by the name of the slot they go on.
using Paints = std::map<std::string, Paint, std::less<>>;

}  // namespace engine
