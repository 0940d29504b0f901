/*
 * Creates objects from blueprints in two passes and resolves the references between them. Fill
 * creates an object, applies its settings, attaches its components and descends to its children,
 * while recording names, blueprints and unread fields. ReadFields must come after the last
 * AddRoot, because a field's codec may call back into Resolve, which searches those records. The
 * records point into the blueprints, which therefore have to outlive the builder.
 */
#include "engine/assets/tree_builder.h"

#include "engine/assets/substitution.h"
#include "engine/assets/type.h"
#include "engine/base/strings.h"
#include "engine/scene/lifecycle.h"

namespace engine {

std::vector<Object*> TreeBuilder::BuildScene(const Blueprint& scene, bool asTemplates) {
    TreeBuilder builder(asTemplates);
    try {
        for (const Blueprint& root : scene.children) builder.AddRoot(root);
        builder.ReadFields();
    } catch (...) {
        // Roots are recorded before they are filled, so this also removes a tree that failed
        // halfway.
        Lifecycle::Get().DestroyNow(builder.roots_);
        throw;
    }
    return builder.roots_;
}

Object& TreeBuilder::AddRoot(const Blueprint& blueprint) {
    Object& root = Lifecycle::Get().NewRoot(blueprint.name, asTemplates_);
    roots_.push_back(&root);
    Fill(root, blueprint);
    return root;
}

void TreeBuilder::Fill(Object& object, const Blueprint& blueprint) {
    blueprints_[&object] = &blueprint;
    byName_.emplace(blueprint.name, &object);
    for (const auto& [key, value] : blueprint.settings.Entries()) {
        if (value.IsNull()) continue;
        if (key == "tag") object.SetTag(value.AsString());
        if (key == "layer") object.SetLayer(ReadLayer(value));
        if (key == "active") object.SetActive(value.AsBool());
        if (key == "position") object.SetLocalPosition(Read<Vector3>(value));
        if (key == "rotation") object.SetLocalRotation(Read<Quaternion>(value));
        if (key == "scale") object.SetLocalScale(Read<Vector3>(value));
    }
    for (const auto& [key, fields] : blueprint.components) {
        // Whatever follows "#" only tells keys apart, so one object can have several components of
        // a class: "Light#2" makes a Light. The fields wait until the whole tree exists.
        unread_.emplace_back(&object.Attach(TypeInfo::Find(key.substr(0, key.find('#')))->makeComponent()), &fields);
    }
    for (const Blueprint& child : blueprint.children) Fill(Lifecycle::Get().NewChild(child.name, object), child);
}

void TreeBuilder::ReadFields() const {
    for (const auto& [component, fields] : unread_) {
        // `enabled` belongs to every component rather than to its described fields, so it is
        // applied here and taken out before the strict read. A null value is taken out too, but
        // changes nothing.
        const Node* enabled = fields->Find("enabled");
        if (enabled && !enabled->IsNull()) component->SetEnabled(enabled->AsBool());
        component->Description()->ReadFields(dynamic_cast<void*>(component),
                                             enabled ? Without(*fields, {"enabled"}) : *fields,
                                             {&component->Self(), this});
    }
}

// Climbs to the nearest object, starting with `from` itself, that is a root of the given file.
// File names are interned, so comparing pointers is enough. Every ancestor must come from this
// builder, or at() throws.
Object* TreeBuilder::ScopeOf(Object* from, const std::string* file) const {
    for (; from; from = from->Parent().Get()) {
        const auto& files = blueprints_.at(from)->rootOf;
        if (std::ranges::find(files, file) != files.end()) break;
    }
    return from;
}

Object* TreeBuilder::FindByName(std::string_view path, Object* scope, const Node& where) const {
    // Objects named in the file that holds the reference take precedence; the others count only if
    // there are none of these.
    List<Object*> own, borrowed;
    const auto collect = [&](std::string_view name, std::string_view rest) {
        for (auto [entry, end] = byName_.equal_range(name); entry != end; ++entry) {
            Object* named = entry->second;
            Object* target = rest.empty() ? named : named->Find(rest).Get();
            if (!target || (scope && !named->IsChildOf(*scope))) continue;
            (blueprints_.at(named)->namedIn == where.Where().file ? own : borrowed).Add(target);
        }
    };
    collect(path, {});
    const auto slash = path.find('/');
    // The whole path is tried as a name first, since a name may contain slashes. Only then is
    // "Arm/Hand" read as an object "Arm" with "Hand" below it.
    if (own.empty() && borrowed.empty() && slash != path.npos) collect(path.substr(0, slash), path.substr(slash + 1));

    const List<Object*>& found = own.empty() ? borrowed : own;
    // Several matches of equal rank are an error, so the result never depends on the order of
    // creation.
    if (found.Count() > 1) where.Fail(Format("\"{0}\" could be {1} or {2}", path, found[0]->Path(), found[1]->Path()));
    return found.empty() ? nullptr : found[0];
}

Object& TreeBuilder::Resolve(std::string_view path, const Node& where, Object& from) const {
    const auto descend = [&](Object* start, std::string_view rest) -> Object* {
        if (start) return rest.empty() ? start : start->Find(rest).Get();
        // Without a start the path begins at the scene, so its first piece has to be the name of a
        // root.
        const auto slash = rest.find('/');
        const auto root = std::ranges::find(roots_, rest.substr(0, slash), &Object::Name);
        if (root == roots_.end()) return nullptr;
        return slash == rest.npos ? *root : (*root)->Find(rest.substr(slash + 1)).Get();
    };

    Object* found = nullptr;
    Object* scope = ScopeOf(&from, where.Where().file);
    if (path.starts_with('/')) {
        found = descend(scope, path.substr(1));
    } else if (path.starts_with('.')) {
        Object* start = &from;
        std::string_view rest = path;
        while (start && rest.starts_with('.')) {
            // Each pass removes one piece with its slash: "../../Lamp" goes up twice and leaves
            // "Lamp". Going up from a root gives null and ends the loop, so "../Lamp" seen from a
            // root finds the root "Lamp", while "../../Lamp" seen from there finds nothing.
            if (rest.starts_with("..")) start = start->Parent().Get();
            rest.remove_prefix(std::min(rest.find('/'), rest.size() - 1) + 1);
        }
        found = descend(start, rest);
    } else {
        // A template may name something in the file that uses it.
        while (!(found = FindByName(path, scope, where)) && scope) scope = scope->Parent().Get();
    }
    if (!found) where.Fail(Format("there is no object \"{0}\" (seen from {1})", path, from.Path()));
    return *found;
}

Object& ResolveObject(std::string_view path, const Node& where, const ReadContext& context) {
    constexpr std::string_view Prefix = "template:";
    if (!path.starts_with(Prefix)) {
        // Assets are read without a builder and have no tree around them to search.
        if (!context.builder) where.Fail(Format("only a template can be referred to here, as \"template:{0}\"", path));
        return context.builder->Resolve(path, where, *context.object);
    }
    const auto pieces = Split(path.substr(Prefix.size()), ':');
    Ref<Object> found = FindTemplate(pieces[0]);
    if (found && pieces.Count() > 1)
        found = found->Find(pieces[1]) ? found->Find(pieces[1]) : found->FindDescendant(pieces[1]);
    if (!found) where.Fail(Format("there is no \"{0}\"", path));
    return *found;
}

int ReadLayer(const Node& node) {
    // A number is used directly, other text is looked up as a layer name, and both must end up
    // from 0 to Layers::Count - 1.
    const int layer = ParseInt(node.AsString()).value_or(Layers::Find(node.AsString()));
    if (layer < 0 || layer >= Layers::Count) node.Fail("there is no layer \"" + node.AsString() + "\"");
    return layer;
}

}  // namespace engine
