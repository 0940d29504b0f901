/*
 * Converts between JSON text and the Node tree that codecs read, so JSON and content files share
 * one way into typed values.
 */
#include <nlohmann/json.hpp>

#include "engine/assets/type.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;
constexpr int DeepestNesting = 64;

Node ToNode(const Json& json) {
    if (json.is_null()) return {};
    if (json.is_string()) return Node::Scalar(json.get<std::string>());
    // Numbers and booleans are kept as their own text and marked as plain, which tells 5 from "5"
    // on the way back.
    if (json.is_primitive()) return Node::Scalar(json.dump(), false);
    if (json.is_array()) {
        std::vector<Node> items;
        for (const Json& item : json) items.push_back(ToNode(item));
        return Node::Sequence(std::move(items));
    }
    std::vector<Node::Entry> entries;
    for (const auto& entry : json.items()) entries.push_back({entry.key(), ToNode(entry.value())});
    return Node::Map(std::move(entries));
}

Json ToJsonValue(const Node& node) {
    if (node.IsNull()) return nullptr;
    if (node.IsScalar()) {
        if (node.IsText()) return node.AsString();
        // Parsing without exceptions yields a discarded value for anything that isn't JSON. A
        // plain 5 becomes a number, a plain word such as left becomes a string.
        Json plain = Json::parse(node.AsString(), nullptr, false);
        return plain.is_number() || plain.is_boolean() ? plain : Json(node.AsString());
    }
    Json json = node.IsMap() ? Json::object() : Json::array();
    if (node.IsMap()) {
        for (const auto& [key, value] : node.Entries()) json[key] = ToJsonValue(value);
    } else {
        for (const Node& item : node.Items()) json.push_back(ToJsonValue(item));
    }
    return json;
}

}  // namespace

Node ParseJson(std::string_view text) {
    try {
        return ToNode(Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
            // Thrown while parsing, so ToNode's recursion can't go deeper than this.
            if (depth > DeepestNesting) throw ContentError("the JSON is nested too deeply");
            return true;
        }));
    } catch (const Json::exception& failure) {
        throw ContentError(failure.what());
    }
}

std::string WriteJson(const Node& node) {
    // Invalid UTF-8 is replaced, where the default would throw.
    return ToJsonValue(node).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void ReadJsonInto(void* value, const Codec& codec, std::string_view text) {
    codec.read(value, ParseJson(text), {});
}

}  // namespace engine
