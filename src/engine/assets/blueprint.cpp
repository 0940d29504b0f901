/*
 * Works content nodes out into Blueprint trees, for a whole scene or a single template. Expand
 * starts each object from the expansion of the template it uses, or from an empty one, and Apply
 * then lays the node's own keys over it, so the using node has the last word. Parameters are put
 * into a template's text before it is expanded. The depth handed along counts nested template
 * uses, not the depth of the object tree.
 */
#include "engine/assets/blueprint.h"

#include "engine/assets/library.h"
#include "engine/assets/substitution.h"
#include "engine/assets/type.h"

namespace engine {
namespace {

// The count grows by one for each template within a template, so siblings that use the same
// template don't add up.
constexpr int DeepestUse = 32;

Blueprint Expand(const Node& node, int depth);

// Appends the file after its root has been expanded, which puts the innermost template first: if A
// uses B, rootOf ends as B, A. The entries are pointers to the file names, so those strings have
// to outlive the blueprint.
Blueprint ExpandFile(const Node& file, const Node& arguments, int depth) {
    if (depth > DeepestUse) file.Fail("the template uses itself");
    Blueprint blueprint = Expand(ApplyParameters(file, arguments), depth + 1);
    blueprint.rootOf.push_back(file.Where().file);
    return blueprint;
}

// Adds each child that the path leads to. "Body/Arm" steps into a child called "Body" and looks
// for "Arm" directly below it, while anyDepth also tries the whole path again from each deeper
// level. The pointers found lead into the children vectors and hold until one of those vectors
// changes.
void Collect(Blueprint& parent, std::string_view path, bool anyDepth, std::vector<Blueprint*>& found) {
    for (Blueprint& child : parent.children) {
        if (child.name == path) found.push_back(&child);
        if (path.starts_with(child.name + "/")) Collect(child, path.substr(child.name.size() + 1), false, found);
        if (anyDepth) Collect(child, path, true, found);
    }
}

// A path that fits from the root wins over matches deeper down, so "Arm" means the direct child
// even if "Body/Arm" exists too. Deeper levels are searched when that finds nothing, and two
// matches in the same search are an error rather than a silent choice.
Blueprint& Descendant(Blueprint& root, const Node::Entry& change) {
    std::vector<Blueprint*> found;
    Collect(root, change.key, false, found);
    if (found.empty()) Collect(root, change.key, true, found);
    if (found.empty()) change.value.Fail("there is no \"" + change.key + "\" to override");
    if (found.size() > 1) change.value.Fail("several objects are called \"" + change.key + "\"");
    return *found.front();
}

// The whole key identifies the component, while the part before '#' names its type, so "Light" and
// "Light#2" are two entries of one type.
void ApplyComponent(Blueprint& blueprint, const std::string& key, Node fields) {
    const auto existing = std::ranges::find(blueprint.components, key, &Node::Entry::key);
    // Only the unquoted word removes. This comes before the type is looked up, so removing a
    // component that isn't there does nothing and raises no error.
    if (fields.IsScalar() && !fields.IsText() && fields.AsString() == "remove") {
        if (existing != blueprint.components.end()) blueprint.components.erase(existing);
        return;
    }
    const TypeInfo* type = TypeInfo::Find(key.substr(0, key.find('#')));
    if (!type || !type->makeComponent) fields.Fail("there is no component \"" + key + "\"");
    // A bare value stands for the type's main field and becomes a map with that one entry, which
    // keeps the place of the value for error messages. Null stays null and adds the component
    // without fields.
    if (!fields.IsMap() && !fields.IsNull() && !type->mainField.empty()) {
        fields = Node::Map({{type->mainField, fields}}).At(fields.Where());
    }
    if (existing == blueprint.components.end()) {
        blueprint.components.push_back({key, fields});
    } else {
        existing->value = Merge(existing->value, fields);
    }
}

// A list inside the list is flattened, so [a, [b, c]] adds a, b and c at the same level and in
// that order.
void AddChildren(Blueprint& blueprint, const Node& children, int depth) {
    for (const Node& child : children.Items()) {
        if (child.IsMap()) {
            blueprint.children.push_back(Expand(child, depth));
        } else {
            AddChildren(blueprint, child, depth);
        }
    }
}

void Apply(Blueprint& blueprint, const Node& node, int depth) {
    // Expand takes "use" and "with" out before it calls this. An override's value comes here
    // directly, so those two keys are refused there.
    node.AllowOnly(
        {"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children", "override"});
    // A null name keeps the one that came from the template.
    if (const Node* name = node.Find("name"); name && !name->IsNull()) {
        blueprint.name = name->AsString();
        blueprint.namedIn = name->Where().file;
    }
    blueprint.settings = Merge(blueprint.settings, Without(node, {"name", "components", "children", "override"}));
    if (const Node* components = node.Find("components")) {
        for (const auto& [key, fields] : components->Entries()) ApplyComponent(blueprint, key, fields);
    }
    // Overrides run before this node's own children are added, so they reach what the template
    // brought in and can't clash with a new child of the same name.
    if (const Node* changes = node.Find("override")) {
        for (const Node::Entry& change : changes->Entries()) Apply(Descendant(blueprint, change), change.value, depth);
    }
    if (const Node* children = node.Find("children")) AddChildren(blueprint, *children, depth);
}

Blueprint Expand(const Node& node, int depth) {
    Blueprint blueprint{.name = "Object"};
    const Node *use = node.Find("use"), *arguments = node.Find("with");
    // A "use" that is present but null gives a plain object and lets "with" stand unused, whereas
    // "with" and no "use" key at all is an error.
    if (use && !use->IsNull()) {
        blueprint = ExpandFile(Library::Get().UsedTemplate(*use), arguments ? *arguments : Node(), depth);
    } else if (arguments && !use) {
        arguments->Fail("\"with\" needs \"use\"");
    }
    Apply(blueprint, Without(node, {"use", "with"}), depth);
    return blueprint;
}

}  // namespace

Blueprint Blueprint::OfScene(const Node& file) {
    file.AllowOnly({"name", "objects", "params"});
    // The name is taken from the file as written, before parameters are worked in, so a parameter
    // has no effect on it.
    Blueprint scene{.name = file["name"].AsString(), .rootOf = {file.Where().file}};
    AddChildren(scene, ApplyParameters(file, {})["objects"], 0);
    return scene;
}

Blueprint Blueprint::OfTemplate(const Node& file, const Node& arguments) {
    return ExpandFile(file, arguments, 0);
}

}  // namespace engine
