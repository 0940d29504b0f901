/*
 * Fills the numbered slots of a text and prints numbers by a small pattern language. FormatList
 * scans the text, cuts out each slot and hands its argument and pattern to ToString, which has the
 * pattern read into a NumberStyle that FormatNumber then follows to round, pad and group. Strings
 * ignore the pattern, and a number without one goes straight to fmt.
 */
#include <fmt/format.h>

#include <cmath>

#include "engine/base/strings.h"

namespace engine {
namespace {

constexpr int MostDigits = 20;

struct NumberStyle {
    int wholeDigits = 1, leastDecimals = 0, mostDecimals = 0;
    bool grouped = false;
};

NumberStyle ParseStyle(std::string_view pattern) {
    const auto count = [&](int fallback) {
        return std::clamp(ParseInt(pattern.substr(1)).value_or(fallback), 0, MostDigits);
    };
    // Clearing this bit turns a small ASCII letter into its capital, so "f2" means the same as
    // "F2".
    const char letter = static_cast<char>(pattern[0] & ~0x20);
    if (letter == 'D') return {.wholeDigits = count(1)};
    if (letter == 'F' || letter == 'N') return {1, count(2), count(2), letter == 'N'};

    // Here the symbols are counted: "0.0#" asks for one whole digit and one to two decimals.
    NumberStyle style{.wholeDigits = 0};
    bool afterPoint = false;
    for (const char symbol : pattern) {
        afterPoint |= symbol == '.';
        style.grouped |= symbol == ',';
        if (symbol == '0') ++(afterPoint ? style.leastDecimals : style.wholeDigits);
        if (afterPoint && (symbol == '0' || symbol == '#')) ++style.mostDecimals;
    }
    return style;
}

std::string FormatNumber(double number, const NumberStyle& style) {
    if (!std::isfinite(number)) return fmt::format("{}", number);
    const double unit = std::pow(10.0, style.mostDecimals);
    // Rounds halves away from zero before fmt sees the number: 2.5 under "F0" gives 3, where fmt
    // alone would print 2.
    const double size = std::round(std::abs(number) * unit) / unit;
    const auto sides = Split(fmt::format("{:.{}f}", size, style.mostDecimals), '.');

    std::string whole = sides[0];
    if (std::ssize(whole) < style.wholeDigits) whole.insert(0, style.wholeDigits - whole.size(), '0');
    // Commas go in from the right, so earlier positions stay valid: 1234567 becomes 1234,567 and
    // then 1,234,567.
    for (auto at = std::ssize(whole) - 3; style.grouped && at > 0; at -= 3) whole.insert(at, ",");

    std::string decimals = sides.Count() > 1 ? sides[1] : "";
    while (std::ssize(decimals) > style.leastDecimals && decimals.back() == '0') decimals.pop_back();
    // The sign depends on the rounded size, so -0.001 under "F2" prints 0.00 and not -0.00.
    return (number < 0 && size > 0 ? "-" : "") + whole + (decimals.empty() ? "" : "." + decimals);
}

}  // namespace

std::string ToString(const FormatArgument& argument, std::string_view pattern) {
    return std::visit(
        [&]<class T>(const T& value) -> std::string {
            if constexpr (std::is_same_v<T, std::string>) {
                return value;
            } else {
                if (pattern.empty()) return fmt::format("{}", value);
                return FormatNumber(static_cast<double>(value), ParseStyle(pattern));
            }
        },
        argument.value);
}

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> args) {
    std::string text;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char symbol = format[at];
        if ((symbol == '{' || symbol == '}') && at + 1 < format.size() && format[at + 1] == symbol) {
            ++at;
        } else if (const auto end = symbol == '{' ? format.find('}', at) : format.npos; end != format.npos) {
            const std::string_view slot = format.substr(at + 1, end - at - 1);
            const auto colon = slot.find(':');
            // A slot whose index is no number becomes -1, fails the range test and is copied out
            // literally from its brace on.
            const int index = ParseInt(slot.substr(0, colon)).value_or(-1);
            if (index >= 0 && index < std::ssize(args)) {
                text += ToString(args.begin()[index], colon == slot.npos ? "" : slot.substr(colon + 1));
                at = end;
                continue;
            }
        }
        text += symbol;
    }
    return text;
}

}  // namespace engine
