#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// Objects are on one of 32 layers, named in settings/layers.yaml.
namespace Layers {
inline constexpr int Count = 32;
inline constexpr int Default = 0;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int Ui = 5;

/// -1 for an unknown name.
int Find(std::string_view name);
std::string NameOf(int layer);
}  // namespace Layers

struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    /// Every layer but "Ignore Raycast".
    static constexpr LayerMask DefaultCast() { return {~(1u << Layers::IgnoreRaycast)}; }
    static constexpr LayerMask Only(int layer) { return {1u << layer}; }
    /// An unknown name throws.
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (bits >> layer) & 1u; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
