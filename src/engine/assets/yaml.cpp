/*
 * Turns the first document of a YAML text into a tree of nodes that remember their file and line.
 * The parser drives the builder with events: a scalar or null goes straight into the innermost
 * open collection, while a collection waits on a stack until its end event and is then added to
 * its own parent. A node that arrives when nothing is open becomes the root.
 */
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <map>
#include <set>
#include <sstream>

#include "engine/assets/node.h"

namespace engine {
namespace {

// Origins keep a bare pointer to the name. A set never moves its elements and nothing is erased
// here, so the pointer outlives the parse, and equal names share one.
const std::string* Intern(std::string_view fileName) {
    static std::set<std::string> names;
    return &*names.emplace(fileName).first;
}

/// Builds nodes straight from the parser's events, which is much faster than going through the library's own tree.
class NodeBuilder final : public YAML::EventHandler {
public:
    explicit NodeBuilder(const std::string* file) : file_(file) {}

    Node root;

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Node().At(At(mark)), anchor); }
    void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override { Add(anchors_[anchor], YAML::NullAnchor); }
    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override {
        // yaml-cpp tags a quoted scalar "!" and a plain one "?", which tells a quoted "12" from a
        // bare 12.
        Add(Node::Scalar(text, tag == "!").At(At(mark)), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open_.push_back({At(mark), anchor, {}});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open_.push_back({At(mark), anchor, {}});
    }
    void OnSequenceEnd() override { Close(Node::Sequence(std::move(open_.back().items))); }
    void OnMapEnd() override {
        const std::vector<Node>& items = open_.back().items;
        std::vector<Node::Entry> entries;
        std::set<std::string_view> keys;
        for (std::size_t index = 0; index + 1 < items.size(); index += 2) {
            const Node& key = items[index];
            if (!keys.insert(key.AsString()).second) key.Fail("\"" + key.AsString() + "\" is given twice");
            entries.push_back({key.AsString(), items[index + 1].At(key.Where())});
        }
        Close(Node::Map(std::move(entries)));
    }

private:
    struct Open {
        Node::Origin origin;
        YAML::anchor_t anchor;
        std::vector<Node> items;
    };

    Node::Origin At(const YAML::Mark& mark) const { return {file_, mark.line + 1}; }

    // A collection comes through here only once it has closed, so its anchor holds it with all its
    // items.
    void Add(const Node& node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) anchors_[anchor] = node;
        if (open_.empty()) {
            root = node;
        } else {
            open_.back().items.push_back(node);
        }
    }

    void Close(const Node& node) {
        const Open closed = std::move(open_.back());
        open_.pop_back();
        Add(node.At(closed.origin), closed.anchor);
    }

    const std::string* file_;
    std::vector<Open> open_;
    std::map<YAML::anchor_t, Node> anchors_;
};

}  // namespace

Node ParseYaml(const std::string& text, std::string_view fileName) {
    const std::string* file = Intern(fileName);
    NodeBuilder builder(file);
    try {
        std::istringstream stream(text);
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& failure) {
        Node().At({file, failure.mark.line + 1}).Fail(failure.msg);
    }
    return builder.root.Where().file ? builder.root : builder.root.At({file, 1});
}

}  // namespace engine
