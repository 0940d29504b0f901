#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/enums.h"
#include "engine/base/list.h"

// Text helpers. Lengths and case respect UTF-8, and nothing depends on the locale.
namespace engine {

/// One argument of Format.
struct FormatArgument {
    FormatArgument(std::string text) : value(std::move(text)) {}
    FormatArgument(std::string_view text) : value(std::string(text)) {}
    FormatArgument(const char* text) : value(std::string(text)) {}
    FormatArgument(bool flag) : value(std::string(flag ? "True" : "False")) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    template <std::integral I>
    FormatArgument(I number) : value(static_cast<long long>(number)) {}
    template <NamedEnum E>
    FormatArgument(E named) : value(EnumName(named)) {}

    std::variant<std::string, long long, float, double> value;
};

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> args);

/// Fills the slots of a text known only at run time: "{1} {0}", "{0:00}", "{0:0.0#}", "{0:F2}", "{0:N0}", "{0:D3}".
/// A slot without an argument stays as it is.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatList(format, {FormatArgument(args)...});
}

/// A float prints in its shortest form; `pattern` is what follows the colon in a slot of Format.
std::string ToString(const FormatArgument& value, std::string_view pattern = {});

/// The whole text, blanks around it aside, must be the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// Keeps empty pieces.
List<std::string> Split(std::string_view text, std::string_view separator);
List<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view piece);
bool IsBlank(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// In characters.
int TextLength(std::string_view text);
std::string Substring(std::string_view text, int start, int length = -1);

/// Reads the character at `offset` and moves past it. A broken sequence reads as U+FFFD.
char32_t DecodeUtf8(std::string_view text, std::size_t& offset);
void AppendUtf8(std::string& text, char32_t character);

}  // namespace engine
