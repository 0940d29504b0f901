/*
 * Splits a marked-up string into characters that each carry their full style. ParseMarkup walks
 * the text from front to back: at a `<` it lets MarkupReader try a tag, and whatever is not
 * accepted as one is decoded and emitted with the values now in force on the reader's stacks. Each
 * kind of tag has its own stack, so tags may overlap without being properly nested. StripRichText
 * runs the same parser and keeps only the codes, while EscapeRichText counts on the parser to drop
 * zero-width spaces.
 */
#include "engine/ui/text/markup.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/base/strings.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text/icons.h"

namespace engine::ui {
namespace {

constexpr char32_t ZeroWidthSpace = 0x200B;
constexpr std::string_view ZeroWidthSpaceBytes = "\u200B";
constexpr std::size_t LongestTag = 64;
constexpr float SmallestSize = 1.0f;
constexpr float LargestSize = 200.0f;

struct NamedColor {
    std::string_view name, hex;
};

// Softer than the pure hues, so that they read well on a dark screen.
constexpr NamedColor SoftColors[] = {{"red", "#f2504b"},    {"green", "#4cd080"},  {"blue", "#4c9bff"},
                                     {"yellow", "#ffdd4a"}, {"orange", "#ffa033"}, {"grey", "#98a3b3"}};

std::optional<Color> ParseColor(std::string_view value) {
    const auto soft = std::ranges::find(SoftColors, value, &NamedColor::name);
    return Color::Parse(soft == std::end(SoftColors) ? value : soft->hex);
}

/// "20" is a size, "+2" and "-2" change the text's own size and "80%" scales it.
std::optional<float> ParseSize(std::string_view value, float textSize) {
    // Relative sizes start from the whole text's size, not from an enclosing tag's, so nested tags
    // don't add up. With a text size of 20, "+2" gives 22, "80%" gives 16 and "+50%" gives 30.
    const bool relative = value.starts_with('+') || value.starts_with('-');
    const bool percent = value.ends_with('%');
    if (percent) value.remove_suffix(1);
    if (value.starts_with('+')) value.remove_prefix(1);
    float number = 0.0f;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // from_chars also accepts "inf" and "nan", and the clamp below would let a nan through.
    if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(number)) return std::nullopt;
    if (percent) number *= textSize / 100.0f;
    return std::clamp(relative ? textSize + number : number, SmallestSize, LargestSize);
}

/// The values of the open tags of one kind. Beyond its depth the innermost remembered value stays in force.
template <class T>
class TagStack {
public:
    explicit TagStack(T outside) { values_[0] = outside; }
    void Open(T value) {
        // The depth goes on counting past the 16 slots so that closing tags still pair up: after
        // 17 opens, 3 closes lead to slot 14, just as if all 17 values had been stored.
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
        // `close` is at most 63, so the tag's inside fits in `lower`, and a stray `<` costs only a
        // short search.
        const std::size_t close = text.substr(0, LongestTag).find('>');
        if (close == std::string_view::npos) return false;
        // Whole lines are upper-cased for display, tags and all.
        std::array<char, LongestTag> lower{};
        std::transform(text.begin() + 1, text.begin() + close, lower.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
        // A refused tag has changed no stack and leaves `text` as it was, so its `<` comes out as
        // an ordinary character.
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
        // The length check keeps a lone quote from counting as both the opening and the closing
        // one.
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
        // An icon tag has no closing tag: it adds one character in the current style at once.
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
    TagStack<std::optional<Color>> color_{std::nullopt};
    TagStack<bool> bold_{false};
    TagStack<bool> italic_{false};
    std::vector<StyledCharacter>& out_;
};

}  // namespace

void ParseMarkup(std::string_view text, float size, bool obeyTags, std::vector<StyledCharacter>& out) {
    out.clear();
    MarkupReader reader(size, out);
    while (!text.empty()) {
        if (obeyTags && text.front() == '<' && reader.TakeTag(text)) continue;
        std::size_t length = 0;
        const char32_t code = DecodeUtf8(text, length);
        text.remove_prefix(length);
        // Dropping the zero-width space makes escaped text look as it was written: `<`, the
        // invisible character and `b>` come out as the three characters `<b>`.
        if (code != ZeroWidthSpace && code != '\r') reader.Emit(code);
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
        // A bracket already followed by the invisible character gets no second one, so escaping
        // twice changes nothing more. A bracket at the very end is escaped too, since text joined
        // on later might complete a tag.
        if (text[i] == '<' && !text.substr(i + 1).starts_with(ui::ZeroWidthSpaceBytes)) {
            escaped += ui::ZeroWidthSpaceBytes;
        }
    }
    return escaped;
}

std::string StripRichText(std::string_view text) {
    std::vector<ui::StyledCharacter> characters;
    ui::ParseMarkup(text, 1.0f, true, characters);
    std::string plain;
    for (const ui::StyledCharacter& character : characters) {
        if (!character.icon) AppendUtf8(plain, character.code);
    }
    return plain;
}

}  // namespace engine
