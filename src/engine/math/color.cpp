/*
 * Converts colours to and from hexadecimal text and blends them channel by channel. Parse tries
 * the plain names first, then the forms that start with '#'.
 */
#include "engine/math/color.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/math/math.h"

namespace engine {

std::string Color::ToHex(bool withAlpha) const {
    // Clamping keeps each channel within two digits: 0.2 gives 51, written 33, and 1.5 gives FF.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    const std::string hex = fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
    return withAlpha ? hex : hex.substr(0, 6);
}

std::optional<Color> Color::Parse(std::string_view text) {
    static constexpr std::pair<std::string_view, Color> Named[] = {
        {"white", Colors::White},   {"black", Colors::Black},     {"clear", Colors::Clear}, {"gray", Colors::Gray},
        {"grey", Colors::Gray},     {"red", Colors::Red},         {"green", Colors::Green}, {"blue", Colors::Blue},
        {"yellow", Colors::Yellow}, {"orange", {1, 0.65f, 0, 1}}, {"cyan", {0, 1, 1, 1}},   {"magenta", {1, 0, 1, 1}}};
    for (const auto& [name, color] : Named) {
        // The comparison is exact, so "Red" is not found.
        if (name == text) return color;
    }
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const std::size_t digits = text.size() > 4 ? 2 : 1;
    // Alpha stays 1 when the text has only three channels.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t index = 0; index * digits < text.size(); ++index) {
        const char* first = text.data() + index * digits;
        unsigned value = 0;
        // Parsing must consume every digit of the channel; "1g" stops after the 1 and is refused.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // One digit is divided by 15, so "#f80" equals "#ff8800": 8/15 and 136/255 are the same.
        channels[index] = static_cast<float>(value) / (digits == 2 ? 255.0f : 15.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace engine
