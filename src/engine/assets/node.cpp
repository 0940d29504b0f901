/*
 * Implements a value tree whose nodes share constant contents through a reference-counted pointer.
 * The factories set a node's kind together with the matching contents, and the accessors check the
 * kind before the untyped pointer is cast back. Numbers are kept as text and parsed when asked
 * for. Failures go through Fail, which puts the node's origin before the message.
 */
#include "engine/assets/node.h"

#include <charconv>

#include "engine/base/strings.h"

namespace engine {
namespace {

template <class Number>
Number ParseNumber(const Node& node, const char* expected) {
    std::string_view text = node.AsString();
    // from_chars does not accept a leading plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used and the value must fit: "12px" stops at the "p", and 3000000000
    // is out of range for a 32-bit int.
    if (error != std::errc() || end != text.data() + text.size())
        node.Fail(Format("expected {0}, not \"{1}\"", expected, text));
    return number;
}

// T must be the type that the factory stored, so callers check the kind first. A null node has no
// data and yields a static empty value, which outlives the node.
template <class T>
const T& Contents(const std::shared_ptr<const void>& data) {
    static const T empty;
    return data ? *static_cast<const T*>(data.get()) : empty;
}

}  // namespace

Node Node::Scalar(std::string text, bool isText) {
    Node node;
    node.kind_ = Kind::Scalar;
    node.isText_ = isText;
    node.data_ = std::make_shared<const std::string>(std::move(text));
    return node;
}

Node Node::Sequence(std::vector<Node> items) {
    Node node;
    node.kind_ = Kind::Sequence;
    node.data_ = std::make_shared<const std::vector<Node>>(std::move(items));
    return node;
}

Node Node::Map(std::vector<Entry> entries) {
    Node node;
    node.kind_ = Kind::Map;
    node.data_ = std::make_shared<const std::vector<Entry>>(std::move(entries));
    return node;
}

Node Node::At(Origin origin) const {
    // Only this node gets the new origin; its children keep theirs, and the contents stay shared.
    Node node = *this;
    node.origin_ = origin;
    return node;
}

const std::string& Node::AsString() const {
    if (!IsScalar()) Fail("expected a single value");
    return Contents<std::string>(data_);
}

bool Node::AsBool() const {
    const std::string& text = AsString();
    if (text != "true" && text != "false") Fail("expected true or false, not \"" + text + "\"");
    return text == "true";
}

int Node::AsInt() const {
    return ParseNumber<int>(*this, "a whole number");
}
long long Node::AsLong() const {
    return ParseNumber<long long>(*this, "a whole number");
}
float Node::AsFloat() const {
    return static_cast<float>(AsDouble());
}
double Node::AsDouble() const {
    return ParseNumber<double>(*this, "a number");
}

const std::vector<Node>& Node::Items() const {
    if (!IsSequence() && !IsNull()) Fail("expected a list");
    return Contents<std::vector<Node>>(data_);
}

const std::vector<Node::Entry>& Node::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected a map");
    return Contents<std::vector<Entry>>(data_);
}

const Node* Node::Find(std::string_view key) const {
    // If a key occurs twice, the first entry wins.
    for (const Entry& entry : Entries()) {
        if (entry.key == key) return &entry.value;
    }
    return nullptr;
}

const Node& Node::operator[](std::string_view key) const {
    const Node* found = Find(key);
    if (!found) Fail(Format("\"{0}\" is missing", key));
    return *found;
}

void Node::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Entry& entry : Entries()) {
        if (std::ranges::find(keys, entry.key) == keys.end())
            entry.value.Fail(Format("unknown key \"{0}\"", entry.key));
    }
}

void Node::Fail(std::string_view message) const {
    // Library::Fill looks for this position in the message to decide whether to add its own.
    throw ContentError(origin_.file ? Format("{0}:{1}: {2}", *origin_.file, origin_.line, message)
                                    : std::string(message));
}

}  // namespace engine
