/*
 * Looks up layer names and numbers in the "layers" constants and builds masks from names.
 */
#include "engine/scene/layers.h"

#include "engine/assets/asset.h"
#include "engine/assets/node.h"

namespace engine {

int Layers::Find(std::string_view name) {
    const Node* layers = Constants("layers");
    const Node* layer = layers ? layers->Find(name) : nullptr;
    return layer ? layer->AsInt() : -1;
}

std::string Layers::NameOf(int layer) {
    if (const Node* layers = Constants("layers")) {
        for (const auto& [name, number] : layers->Entries()) {
            if (number.AsInt() == layer) return name;
        }
    }
    // A number without a name comes back as its digits.
    return std::to_string(layer);
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        const int layer = Layers::Find(name);
        // Must come before the shift in Only, which is undefined for -1. Layers 2 and 5 give 4 |
        // 32 = 36.
        if (layer < 0) throw std::invalid_argument("there is no layer \"" + std::string(name) + "\"");
        mask = mask | Only(layer);
    }
    return mask;
}

}  // namespace engine
