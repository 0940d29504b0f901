/*
 * Parses, splits, trims and recases text without consulting the locale. Views come in and owned
 * strings go out. Whatever counts, cuts or recases characters walks the text with DecodeUtf8,
 * which moves an offset past each one, and AppendUtf8 writes changed characters back. Splitting
 * and searching compare bytes, which suits UTF-8 because one whole character never matches inside
 * another.
 */
#include "engine/base/strings.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr std::string_view Blanks = " \t\r\n\f\v";
constexpr char32_t Replacement = 0xFFFD;

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(Blanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trimmed(text);
    // from_chars rejects a leading plus, so one is dropped here. "+-5" keeps its plus and
    // therefore fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Two ways to fail: an empty or out-of-range number sets the error, while "12a" parses but
    // stops before the end.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// Capitals from `first` to `last`, every `stride`th one, whose small letters lie `distance` further on.
struct CaseRange {
    char32_t first, last, stride, distance;

    bool HasCapital(char32_t letter) const {
        // A stride of 2 fits alphabets that alternate: from 0x100 on, 0x100 is a capital and 0x101
        // its small letter.
        return letter >= first && letter <= last && (letter - first) % stride == 0;
    }
};
constexpr CaseRange CaseRanges[] = {{U'A', U'Z', 1, 32},   {0xC0, 0xD6, 1, 32},   {0xD8, 0xDE, 1, 32},
                                    {0x100, 0x12E, 2, 1},  {0x132, 0x136, 2, 1},  {0x139, 0x147, 2, 1},
                                    {0x14A, 0x176, 2, 1},  {0x179, 0x17D, 2, 1},  {0x391, 0x3A1, 1, 32},
                                    {0x3A3, 0x3AB, 1, 32}, {0x400, 0x40F, 1, 80}, {0x410, 0x42F, 1, 32}};

std::string ChangeCase(std::string_view text, bool upper) {
    std::string changed;
    for (std::size_t offset = 0; offset < text.size();) {
        char32_t letter = DecodeUtf8(text, offset);
        for (const CaseRange& range : CaseRanges) {
            // For upper case, the letter is moved down first to see whether it lands on a capital:
            // 'a' is 97, and 97 - 32 is 'A'. A code below the distance wraps round to a huge
            // number, which no range holds.
            if (!range.HasCapital(upper ? letter - range.distance : letter)) continue;
            letter = upper ? letter - range.distance : letter + range.distance;
            // Stops at the first match, so that a changed letter is not changed again by a later
            // range.
            break;
        }
        AppendUtf8(changed, letter);
    }
    return changed;
}

std::size_t Skip(std::string_view text, std::size_t offset, int characters) {
    for (; characters > 0 && offset < text.size(); --characters) DecodeUtf8(text, offset);
    return offset;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const auto number = Parse<float>(text);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

List<std::string> Split(std::string_view text, std::string_view separator) {
    List<std::string> pieces;
    // An empty separator would be found at 0 forever, so it leaves the text in one piece.
    for (std::size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    // The rest is added even when empty: "a," gives "a" and "", and an empty text gives one empty
    // piece.
    pieces.emplace_back(text);
    return pieces;
}

List<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != pieces.data()) text += separator;
        text += piece;
    }
    return text;
}

std::string Trim(std::string_view text) {
    return std::string(Trimmed(text));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Text put in by `to` is not searched again, and an empty `from` changes nothing.
    return Join(Split(text, from), to);
}

bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != text.npos;
}

bool IsBlank(std::string_view text) {
    return Trimmed(text).empty();
}

std::string ToUpper(std::string_view text) {
    return ChangeCase(text, true);
}

std::string ToLower(std::string_view text) {
    return ChangeCase(text, false);
}

int TextLength(std::string_view text) {
    int length = 0;
    for (std::size_t offset = 0; offset < text.size(); ++length) DecodeUtf8(text, offset);
    return length;
}

std::string Substring(std::string_view text, int start, int length) {
    // Start and length count characters and are turned into byte offsets here. A start past the
    // end gives an empty string.
    const std::size_t first = Skip(text, 0, start);
    return std::string(text.substr(first, length < 0 ? text.npos : Skip(text, first, length) - first));
}

char32_t DecodeUtf8(std::string_view text, std::size_t& offset) {
    // The caller must make sure that `offset` is below the size of the text.
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80) return lead;
    // Bytes from 0x80 to 0xC1 cannot start a valid character, and those above 0xF4 would lead past
    // U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return Replacement;
    const int trailing = lead >= 0xF0 ? 3 : (lead >= 0xE0 ? 2 : 1);
    char32_t character = lead & (0x3F >> trailing);
    for (int index = 0; index < trailing; ++index) {
        // The offending byte is not consumed, so it is read next as the start of a character of
        // its own.
        if (offset >= text.size() || (text[offset] & 0xC0) != 0x80) return Replacement;
        character = character << 6 | (text[offset++] & 0x3F);
    }
    // Refuses characters written with more bytes than they need: E0 80 80 decodes to 0, below the
    // 0x800 that three bytes require.
    constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < Smallest[trailing] || character > 0x10FFFF || surrogate ? Replacement : character;
}

void AppendUtf8(std::string& text, char32_t character) {
    // Each comparison passed adds a trailing byte: U+20AC passes two and becomes E2 82 AC.
    const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    constexpr unsigned Lead[] = {0x00, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(Lead[trailing] | character >> (6 * trailing));
    for (int index = trailing - 1; index >= 0; --index)
        text += static_cast<char>(0x80 | (character >> (6 * index) & 0x3F));
}

}  // namespace engine
