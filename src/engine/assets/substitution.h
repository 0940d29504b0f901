#pragma once

#include "engine/assets/node.h"

namespace engine {

/// Maps merge key by key; anything else is replaced by `over`.
Node Merge(const Node& base, const Node& over);
Node Without(const Node& map, std::initializer_list<std::string_view> keys);

/// Replaces each `$name` and `${name}` by an entry of `parameters` or a constant.
Node Substitute(const Node& node, const Node& parameters);
/// The body of a template or asset with its `params` filled in from `arguments` and its own defaults.
Node ApplyParameters(const Node& definition, const Node& arguments);

}  // namespace engine
