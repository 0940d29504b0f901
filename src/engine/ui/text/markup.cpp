#include "engine/ui/text/markup.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/ui/rich_text.h"
#include "engine/ui/text/icons.h"

namespace engine::ui {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kZeroWidthSpace = 0x200B;
constexpr std::string_view kZeroWidthSpaceBytes = "\u200B";
constexpr std::size_t kLongestTag = 64;
constexpr float kSmallestSize = 1.0f;
constexpr float kLargestSize = 200.0f;

struct NamedColor {
    std::string_view name;
    std::uint32_t rgba;
};

// Softer than the pure hues, so that they read well on a dark screen.
constexpr NamedColor kNamedColors[] = {
    {"white", 0xFFFFFFFF},  {"black", 0x000000FF},  {"grey", 0x9AA3AFFF},    {"gray", 0x9AA3AFFF},
    {"silver", 0xC0C6CFFF}, {"red", 0xF2504BFF},    {"green", 0x4CD080FF},   {"lime", 0x8FE84AFF},
    {"blue", 0x4C9BFFFF},   {"cyan", 0x4FDDEBFF},   {"aqua", 0x4FDDEBFF},    {"lightblue", 0xADD8E6FF},
    {"yellow", 0xFFDD4AFF}, {"orange", 0xFFA033FF}, {"magenta", 0xF060E0FF}, {"purple", 0xA678F5FF},
};

std::optional<std::uint32_t> ParseColor(std::string_view value) {
    for (const NamedColor& named : kNamedColors) {
        if (named.name == value) return named.rgba;
    }
    if (!value.starts_with('#')) return std::nullopt;
    value.remove_prefix(1);
    std::uint32_t digits = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), digits, 16);
    if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
    if (value.size() == 8) return digits;
    if (value.size() == 6) return digits << 8 | 0xFF;
    if (value.size() != 3 && value.size() != 4) return std::nullopt;
    if (value.size() == 3) digits = digits << 4 | 0xF;
    std::uint32_t rgba = 0;
    for (int shift = 12; shift >= 0; shift -= 4) rgba = rgba << 8 | (digits >> shift & 0xF) * 0x11;
    return rgba;
}

/// "20" is a size, "+2" and "-2" change the text's own size and "80%" scales it.
std::optional<float> ParseSize(std::string_view value, float textSize) {
    const bool relative = value.starts_with('+') || value.starts_with('-');
    const bool percent = value.ends_with('%');
    if (percent) value.remove_suffix(1);
    if (value.starts_with('+')) value.remove_prefix(1);
    float number = 0.0f;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(number)) return std::nullopt;
    if (percent) number *= textSize / 100.0f;
    return std::clamp(relative ? textSize + number : number, kSmallestSize, kLargestSize);
}

/// The values of the open tags of one kind. Beyond its depth the innermost remembered value stays in force.
template <class T>
class TagStack {
public:
    explicit TagStack(T outside) { values_[0] = outside; }
    void Open(T value) {
        if (++depth_ < values_.size()) values_[depth_] = value;
    }
    void Close() { depth_ -= depth_ > 0; }
    T Current() const { return values_[std::min(depth_, values_.size() - 1)]; }

private:
    std::array<T, 16> values_{};
    std::size_t depth_ = 0;
};

class MarkupReader {
public:
    MarkupReader(float size, std::vector<StyledCharacter>& out) : textSize_(size), size_(size), out_(out) {}

    void Emit(char32_t code, bool icon = false) {
        out_.push_back({code, size_.Current(), color_.Current(), bold_.Current(), italic_.Current(), icon});
    }

    /// Obeys and removes the tag at the start of `text`; false if there is none.
    bool TakeTag(std::string_view& text) {
        const std::size_t close = text.substr(0, kLongestTag).find('>');
        if (close == std::string_view::npos) return false;
        // Whole lines are upper-cased for display, tags and all.
        std::array<char, kLongestTag> lower{};
        std::transform(text.begin() + 1, text.begin() + close, lower.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
        if (!Obey({lower.data(), close - 1})) return false;
        text.remove_prefix(close + 1);
        return true;
    }

private:
    bool Obey(std::string_view tag) {
        if (tag.starts_with('/')) return Close(tag.substr(1));
        if (tag == "b" || tag == "i") {
            (tag == "b" ? bold_ : italic_).Open(true);
            return true;
        }
        const std::size_t equals = tag.find('=');
        if (equals == std::string_view::npos) return false;
        std::string_view value = tag.substr(equals + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        return Open(tag.substr(0, equals), value);
    }

    bool Open(std::string_view name, std::string_view value) {
        if (name == "color") {
            const auto color = ParseColor(value);
            if (color) color_.Open(color);
            return color.has_value();
        }
        if (name == "size") {
            const auto size = ParseSize(value, textSize_);
            if (size) size_.Open(*size);
            return size.has_value();
        }
        const auto icon = name == "icon" ? FindIcon(value) : std::nullopt;
        if (icon) Emit(*icon, true);
        return icon.has_value();
    }

    bool Close(std::string_view name) {
        if (name == "b") {
            bold_.Close();
        } else if (name == "i") {
            italic_.Close();
        } else if (name == "color") {
            color_.Close();
        } else if (name == "size") {
            size_.Close();
        } else {
            return false;
        }
        return true;
    }

    float textSize_;
    TagStack<float> size_;
    TagStack<std::optional<std::uint32_t>> color_{std::nullopt};
    TagStack<bool> bold_{false};
    TagStack<bool> italic_{false};
    std::vector<StyledCharacter>& out_;
};

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC2 || lead > 0xF4) return kReplacement;
    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t code = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < kSmallest[following] || code > 0x10FFFF || surrogate ? kReplacement : code;
}

void AppendCharacter(std::string& text, char32_t code) {
    const int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    constexpr unsigned kLead[] = {0x00, 0xC0, 0xE0, 0xF0};
    text.push_back(static_cast<char>(kLead[following] | code >> 6 * following));
    for (int i = following - 1; i >= 0; --i) text.push_back(static_cast<char>(0x80 | (code >> 6 * i & 0x3F)));
}

void ParseMarkup(std::string_view text, float size, bool obeyTags, std::vector<StyledCharacter>& out) {
    out.clear();
    MarkupReader reader(size, out);
    while (!text.empty()) {
        if (obeyTags && text.front() == '<' && reader.TakeTag(text)) continue;
        const char32_t code = TakeCharacter(text);
        if (code != kZeroWidthSpace && code != '\r') reader.Emit(code);
    }
}

}  // namespace engine::ui

namespace engine {

std::string EscapeRichText(std::string_view text) {
    // An invisible character after the bracket turns any tag into one that does not exist.
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        escaped.push_back(text[i]);
        if (text[i] == '<' && !text.substr(i + 1).starts_with(ui::kZeroWidthSpaceBytes)) {
            escaped += ui::kZeroWidthSpaceBytes;
        }
    }
    return escaped;
}

std::string StripRichText(std::string_view text) {
    std::vector<ui::StyledCharacter> characters;
    ui::ParseMarkup(text, 1.0f, true, characters);
    std::string plain;
    for (const ui::StyledCharacter& character : characters) {
        if (!character.icon) ui::AppendCharacter(plain, character.code);
    }
    return plain;
}

}  // namespace engine
