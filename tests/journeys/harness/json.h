/*
 * Builds commands as lists of fields, which `+` joins and ToNode turns into one JSON map.
 */
#pragma once

#include "engine/engine.h"

namespace journey {

using engine::Node;
using engine::Vector3;

/// One key and value of a command: `{"seconds", 2}`.
struct Field {
    template <class T>
    Field(std::string key, const T& value) : entry{std::move(key), engine::Write(value)} {}
    // Takes string literals, which would otherwise reach the template as character arrays.
    Field(std::string key, const char* text) : Field(std::move(key), std::string(text)) {}

    Node::Entry entry;
};
using Fields = std::vector<Field>;

// The last field of a key wins: {"limit", 10} followed by {"limit", 4} leaves only 4. Callers rely
// on this to override defaults by appending.
inline Node ToNode(const Fields& fields) {
    std::vector<Node::Entry> entries;
    for (const Field& field : fields) {
        std::erase_if(entries, [&](const Node::Entry& earlier) { return earlier.key == field.entry.key; });
        entries.push_back(field.entry);
    }
    return Node::Map(std::move(entries));
}

inline Fields operator+(Fields first, const Fields& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace journey
