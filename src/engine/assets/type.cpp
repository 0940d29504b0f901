/*
 * Keeps the registry of described classes and moves their fields between nodes and instances.
 * Register stores only a function for each class; Find and All call it when the description is
 * first needed. A description lists each field's offset and codec, and with these ReadFields,
 * WriteFields and CopyFields work on an untyped pointer. That pointer must be to the start of an
 * object of exactly the described class.
 */
#include "engine/assets/type.h"

#include <cstdlib>
#include <typeindex>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

/// Classes are described on first use, when every static that a Describe may touch exists.
struct Registration {
    std::string name;
    TypeInfo& (*describe)();
    TypeInfo* info = nullptr;

    const TypeInfo* Info() {
        // The name is set here, so a describe function need not know it. The TypeInfo it returns
        // must last, because its address is kept.
        if (!info) (info = &describe())->name = name;
        return info;
    }
};

struct Registry {
    std::map<std::string, Registration, std::less<>> byName;
    // Points into byName, which is possible because a std::map does not move its elements when
    // others are added.
    std::unordered_map<std::type_index, Registration*> byType;
};

Registry& Types() {
    // Created by the first call, so classes can register during static initialisation in any
    // order.
    static Registry registry;
    return registry;
}

}  // namespace

bool TypeInfo::Register(std::string_view typeName, const std::type_info& type, TypeInfo& (*describe)()) {
    // Drops the namespace: "engine::Light" becomes "Light". Without a colon, npos + 1 wraps to 0
    // and the name stays whole.
    const std::string name(typeName.substr(typeName.rfind(':') + 1));
    const auto [entry, added] = Types().byName.emplace(name, Registration{name, describe});
    // Registering a class again with the same function is harmless. Two functions under one name
    // would make content ambiguous, so the program stops.
    if (!added && entry->second.describe != describe) {
        Log::Error("Two classes are registered as {}", name);
        std::abort();
    }
    Types().byType[type] = &entry->second;
    return true;
}

const TypeInfo* TypeInfo::Find(std::string_view typeName) {
    const auto found = Types().byName.find(typeName);
    return found == Types().byName.end() ? nullptr : found->second.Info();
}

const TypeInfo* TypeInfo::Find(const std::type_info& type) {
    const auto found = Types().byType.find(type);
    return found == Types().byType.end() ? nullptr : found->second->Info();
}

std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> all;
    for (auto& [name, registration] : Types().byName) all.push_back(registration.Info());
    return all;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    const auto found = std::ranges::find(fields, fieldName, &FieldInfo::name);
    return found == fields.end() ? nullptr : &*found;
}

// From the back, so that a class's action wins over its base's.
const ActionInfo* TypeInfo::FindAction(std::string_view actionName) const {
    const auto found = std::ranges::find(actions.rbegin(), actions.rend(), actionName, &ActionInfo::name);
    return found == actions.rend() ? nullptr : &*found;
}

void TypeInfo::AddField(const char* fieldName, std::ptrdiff_t offset, const Codec& codec, FieldRule rule) {
    // A field declared again replaces the earlier one and moves to the end, so a class can
    // override the codec or rule of an inherited field.
    std::erase_if(fields, [&](const FieldInfo& inherited) { return inherited.name == fieldName; });
    fields.push_back({fieldName, offset, &codec, rule});
}

// Has to run before the class adds its own fields and actions, because later ones win. The offset
// is that of the base within the class: a field at 8 in a base at 16 ends up at 24.
void TypeInfo::Inherit(const TypeInfo& base, std::ptrdiff_t offset) {
    for (const FieldInfo& field : base.fields)
        AddField(field.name.c_str(), field.offset + offset, *field.codec, field.rule);
    actions.insert(actions.end(), base.actions.begin(), base.actions.end());
    calls.insert(base.calls.begin(), base.calls.end());
    if (mainField.empty()) mainField = base.mainField;
}

void TypeInfo::ReadFields(void* instance, const Node& node, const ReadContext& context) const {
    if (!node.IsMap() && !node.IsNull() && !mainField.empty()) {
        // The wrapped node is a map, so this calls itself only once.
        return ReadFields(instance, Node::Map({{mainField, node}}).At(node.Where()), context);
    }
    for (const auto& [key, value] : node.Entries()) {
        const FieldInfo* field = FindField(key);
        if (field && field->rule != Transient) {
            // A null value leaves what the instance already holds.
            if (!value.IsNull()) field->codec->read(field->In(instance), value, context);
        } else if (value.Where().file) {
            // Only content is strict; stored JSON may come from another version.
            List<std::string> known;
            for (const FieldInfo& other : fields) {
                if (other.rule != Transient) known.Add(other.name);
            }
            value.Fail(
                Format("{0} has no field \"{1}\"; it has: {2}", name.empty() ? "this" : name, key, Join(known, ", ")));
        }
    }
    for (const FieldInfo& field : fields) {
        // Looks at the instance and not at the node, so a value set by the constructor is enough,
        // and a key given as null is not.
        if (field.rule == Required && !field.codec->isSet(field.In(instance))) {
            node.Fail(Format("{0} needs a value for \"{1}\"", name.empty() ? "this" : name, field.name));
        }
    }
}

Node TypeInfo::WriteFields(const void* instance) const {
    std::vector<Node::Entry> entries;
    // Transient fields are written as well, although ReadFields does not take them back.
    for (const FieldInfo& field : fields) entries.push_back({field.name, field.codec->write(field.In(instance))});
    return Node::Map(std::move(entries));
}

void TypeInfo::CopyFields(void* to, const void* from, const Remap& remap) const {
    for (const FieldInfo& field : fields) {
        // The target keeps its own Transient values.
        if (field.rule != Transient) field.codec->copy(field.In(to), field.In(from), remap);
    }
}

}  // namespace engine
