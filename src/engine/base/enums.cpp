/*
 * Turns the text of an enum's declaration into a table of names and values, and answers lookups in
 * both directions by walking that table in order.
 */
#include "engine/base/enums.h"

#include "engine/base/strings.h"

namespace engine {

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    for (const std::string& enumerator : Split(declaration, ',')) {
        if (IsBlank(enumerator)) continue;
        const auto sides = Split(enumerator, '=');
        // Base 0 also accepts hex literals, and counting goes on from a given value: "A, B = 3, C"
        // yields 0, 3, 4.
        if (sides.Count() > 1) next = std::stoi(sides[1], nullptr, 0);
        entries_.push_back({Trim(sides[0]), next++});
    }
}

std::string EnumTable::NameOf(int value) const {
    for (const Entry& entry : entries_) {
        if (entry.value == value) return entry.name;
    }
    return std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    for (const Entry& entry : entries_) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

}  // namespace engine
