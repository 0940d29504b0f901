/*
 * Copies an object tree in two passes: the first builds the objects and components and records
 * each original with its copy, the second copies the described fields and redirects references
 * through that table. The returned root is still dormant, so the caller can change it before
 * passing it to Release.
 */
#include "engine/assets/type.h"
#include "engine/base/log.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

class CopyTable final : public Remap {
public:
    Entity* CopyOf(Entity* original) const override {
        const auto found = copies.find(original);
        // A reference to something outside the copied tree keeps pointing at the original, and
        // null stays null.
        return found == copies.end() ? original : found->second;
    }

    std::unordered_map<const Entity*, Entity*> copies;
};

}  // namespace

Object& Lifecycle::Copy(const Object& original) {
    CopyTable table;
    std::vector<std::pair<Component*, Component*>> components;

    const auto copyTree = [&](const auto& self, const Object& from, Object& to) -> void {
        table.copies[&from] = &to;
        to.tag_ = from.tag_;
        to.layer_ = from.layer_;
        to.activeSelf_ = from.activeSelf_;
        to.localPosition_ = from.localPosition_;
        to.localRotation_ = from.localRotation_;
        to.localScale_ = from.localScale_;
        for (const auto& component : from.components_) {
            const TypeInfo* type = component->description_;
            if (!type || !type->makeComponent) {
                Log::Error("{} has a component that is not registered and cannot be copied", from.Path());
                continue;
            }
            Component& copy = Attach(to, type->makeComponent());
            copy.enabled_ = component->enabled_;
            table.copies[component.get()] = &copy;
            components.emplace_back(component.get(), &copy);
        }
        for (const Object* child : from.children_) self(self, *child, NewChild(child->name_, to));
    };
    Object& root = NewRoot(original.name_ + "(Clone)", false);
    copyTree(copyTree, original, root);

    // Waits until the whole tree exists, since a field may refer to an object or component that is
    // copied later.
    for (const auto& [from, to] : components) {
        // Casting to void* yields the address of the complete object, whatever its base classes.
        from->description_->CopyFields(dynamic_cast<void*>(to), dynamic_cast<void*>(from), table);
    }
    return root;
}

}  // namespace engine
