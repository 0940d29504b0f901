#pragma once

#include <unordered_map>

#include "engine/assets/blueprint.h"
#include "engine/assets/codec.h"

namespace engine {

/// Turns blueprints into dormant objects: first the whole tree, then the fields, so that references can point anywhere.
class TreeBuilder {
public:
    /// Builds nothing if the content is bad.
    static std::vector<Object*> BuildScene(const Blueprint& scene, bool asTemplates);

    explicit TreeBuilder(bool asTemplates) : asTemplates_(asTemplates) {}

    Object& AddRoot(const Blueprint& blueprint);
    void ReadFields() const;
    Object& Resolve(std::string_view path, const Node& where, Object& from) const;

private:
    void Fill(Object& object, const Blueprint& blueprint);
    /// Null stands for the scene.
    Object* ScopeOf(Object* from, const std::string* file) const;
    Object* FindByName(std::string_view path, Object* scope, const Node& where) const;

    bool asTemplates_;
    std::vector<Object*> roots_;
    std::vector<std::pair<Component*, const Node*>> unread_;
    std::unordered_map<const Object*, const Blueprint*> blueprints_;
    std::multimap<std::string_view, Object*> byName_;
};

/// The object that a reference in content means; fails at `where` if there is none.
Object& ResolveObject(std::string_view path, const Node& where, const ReadContext& context);
int ReadLayer(const Node& node);
std::string ReadableName(const std::type_info& type);

}  // namespace engine
