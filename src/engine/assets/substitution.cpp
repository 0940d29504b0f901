/*
 * Rewrites node trees without modifying their input: it fills in parameters and constants, and
 * overlays one map on another. ApplyParameters settles the value of each declared parameter, then
 * has Substitute walk the body with them. Branches without a change are returned as they are,
 * still sharing their contents with the source.
 */
#include "engine/assets/substitution.h"

#include <optional>

#include "engine/assets/asset.h"

namespace engine {
namespace {

const Node& ValueOf(std::string_view name, const Node& parameters, const Node& user) {
    // A parameter hides a constant of the same name.
    const Node* value = parameters.Find(name);
    if (!value) value = Constant(name);
    if (!value) user.Fail("there is no parameter or constant \"" + std::string(name) + "\"");
    return *value;
}

bool IsLetter(char symbol) {
    // Setting this bit turns an ASCII capital into its small letter, so one range covers both.
    return (symbol | 0x20) >= 'a' && (symbol | 0x20) <= 'z';
}

std::optional<Node> SubstituteText(const Node& node, const Node& parameters) {
    std::string text = node.AsString();
    // A doubled dollar sign at the start stands for one, and the rest is left alone: "$$a ${b}"
    // becomes "$a ${b}".
    if (text.starts_with("$$")) return Node::Scalar(text.substr(1)).At(node.Where());
    // A lone reference yields the value node itself, so it can bring in a map or a list and keeps
    // its own origin. Everything after the dollar sign is the name.
    if (text.size() > 1 && text[0] == '$' && IsLetter(text[1])) return ValueOf(text.substr(1), parameters, node);

    // "${0}" is a dollar sign before a format slot.
    for (std::size_t at = 0; (at = text.find("${", at)) != text.npos;) {
        const auto end = text.find('}', at);
        if (end == text.npos || !IsLetter(text[at + 2])) {
            ++at;
            continue;
        }
        const Node& value = ValueOf(text.substr(at + 2, end - at - 2), parameters, node);
        // Inside a longer text, null becomes nothing, while a map or list fails.
        const std::string piece = value.IsNull() ? "" : value.AsString();
        text.replace(at, end - at + 1, piece);
        // Skips the inserted piece, so dollar signs in it are not expanded. In "${who} won" with
        // "Al" for who, six characters become two and the search goes on at 2.
        at += piece.size();
    }
    if (text == node.AsString()) return std::nullopt;
    return Node::Scalar(text).At(node.Where());
}

/// Nothing when the node has nothing to replace, so that unchanged branches stay shared.
std::optional<Node> Changed(const Node& node, const Node& parameters) {
    if (node.IsScalar())
        return node.AsString().find('$') == std::string::npos ? std::nullopt : SubstituteText(node, parameters);

    const auto each = [&](const auto& children, auto valueOf, auto make) -> std::optional<Node> {
        std::decay_t<decltype(children)> copy;
        for (std::size_t index = 0; index < children.size(); ++index) {
            const auto changed = Changed(valueOf(children[index]), parameters);
            if (!changed) continue;
            // The children are copied at the first change only; until then an empty copy means
            // that nothing has changed.
            if (copy.empty()) copy = children;
            valueOf(copy[index]) = *changed;
        }
        return copy.empty() ? std::nullopt : std::optional(make(std::move(copy)).At(node.Where()));
    };
    if (node.IsMap())
        return each(
            node.Entries(), [](auto& entry) -> auto& { return entry.value; }, &Node::Map);
    return each(
        node.Items(), [](auto& item) -> auto& { return item; }, &Node::Sequence);
}

}  // namespace

Node Merge(const Node& base, const Node& over) {
    // A key written without a value leaves the base's value in place.
    if (over.IsNull() && !base.IsNull()) return base;
    if (!base.IsMap() || !over.IsMap()) return over;
    std::vector<Node::Entry> entries = base.Entries();
    for (const Node::Entry& entry : over.Entries()) {
        const auto found = std::ranges::find(entries, entry.key, &Node::Entry::key);
        if (found == entries.end()) {
            entries.push_back(entry);
        } else {
            // {a: 1, b: {c: 2}} under {b: {d: 3}} gives {a: 1, b: {c: 2, d: 3}}. A list is
            // replaced whole.
            found->value = Merge(found->value, entry.value);
        }
    }
    return Node::Map(std::move(entries)).At(over.Where());
}

Node Without(const Node& map, std::initializer_list<std::string_view> keys) {
    std::vector<Node::Entry> entries = map.Entries();
    const auto removed = std::erase_if(
        entries, [&](const Node::Entry& entry) { return std::ranges::find(keys, entry.key) != keys.end(); });
    // Returning the same map matters to Library::AssetInPlace, which recognises a node by the
    // address of its contents.
    return removed == 0 ? map : Node::Map(std::move(entries)).At(map.Where());
}

Node Substitute(const Node& node, const Node& parameters) {
    return Changed(node, parameters).value_or(node);
}

Node ApplyParameters(const Node& definition, const Node& arguments) {
    const Node* declared = definition.Find("params");
    for (const auto& [name, value] : arguments.Entries()) {
        if (!declared || !declared->Find(name)) value.Fail("there is no parameter \"" + name + "\"");
    }
    std::vector<Node::Entry> values;
    // Entries of a null node refer to a static empty list, so the loop does not depend on the
    // temporary Node.
    for (const auto& [name, fallback] : declared ? declared->Entries() : Node().Entries()) {
        const Node* given = arguments.Find(name);
        // A null argument counts as not given. With size: 2 and width: $size declared in that
        // order, passing size: 5 makes width 5 as well.
        if (given && !given->IsNull()) {
            values.push_back({name, *given});
        } else {
            // A default may use the parameters before it.
            values.push_back({name, Substitute(fallback, Node::Map(values))});
        }
    }
    // The declarations are dropped first, so they are neither substituted again nor part of the
    // result.
    return Substitute(Without(definition, {"params"}), Node::Map(std::move(values)));
}

}  // namespace engine
