#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Bad content. The message begins with the file and line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A parsed YAML or JSON value that remembers where it was written. Copies are cheap.
class Node {
public:
    enum class Kind { Null, Scalar, Sequence, Map };
    struct Entry;
    struct Origin {
        /// Interned: equal files have equal pointers.
        const std::string* file = nullptr;
        int line = 0;
    };

    Node() = default;
    /// `isText`: it was quoted, or stands for a string, and is written to JSON as one.
    static Node Scalar(std::string text, bool isText = true);
    static Node Sequence(std::vector<Node> items);
    static Node Map(std::vector<Entry> entries);
    Node At(Origin origin) const;

    Kind GetKind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsScalar() const { return kind_ == Kind::Scalar; }
    bool IsSequence() const { return kind_ == Kind::Sequence; }
    bool IsMap() const { return kind_ == Kind::Map; }
    bool IsText() const { return isText_; }
    const Origin& Where() const { return origin_; }

    // Each fails for a node of another kind; a null node is an empty sequence and an empty map.
    const std::string& AsString() const;
    bool AsBool() const;
    int AsInt() const;
    long long AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::vector<Node>& Items() const;
    const std::vector<Entry>& Entries() const;

    /// Null when the map has no such key.
    const Node* Find(std::string_view key) const;
    /// Fails when the map has no such key.
    const Node& operator[](std::string_view key) const;
    /// Fails on a key that is not listed.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// Throws a ContentError that points here.
    [[noreturn]] void Fail(std::string_view message) const;

private:
    Kind kind_ = Kind::Null;
    bool isText_ = false;
    Origin origin_;
    std::shared_ptr<const void> data_;
};

struct Node::Entry {
    std::string key;
    Node value;
};

/// Both throw a ContentError on bad syntax.
Node ParseYaml(const std::string& text, std::string_view fileName);
Node ParseJson(std::string_view text);
std::string WriteJson(const Node& node);

}  // namespace engine
