#pragma once

#include "engine/assets/node.h"

namespace engine {

/// An object of a scene or template with every `use`, parameter and override worked in.
struct Blueprint {
    /// The scene is a blueprint whose children are its root objects.
    static Blueprint OfScene(const Node& file);
    static Blueprint OfTemplate(const Node& file, const Node& arguments = {});

    std::string name;
    /// The file that named it.
    const std::string* namedIn = nullptr;
    /// The files whose root it is.
    std::vector<const std::string*> rootOf;
    /// Tag, layer, pose and the like.
    Node settings;
    std::vector<Node::Entry> components;
    std::vector<Blueprint> children;
};

}  // namespace engine
