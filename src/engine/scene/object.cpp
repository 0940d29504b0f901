/*
 * Maintains the scene tree: parents, sibling order, layers, active flags, and searches by name or
 * component type. Changes of parent and of active state are handed to Lifecycle, while sibling
 * order is edited in place in the list it gives out. Typed searches come down to FindFirst and
 * FindEvery, which take the cast as a function pointer, so the templates in the class stay thin.
 * Tree links are raw pointers, but components are owned by their object.
 */
#include "engine/scene/object.h"

#include <stdexcept>

#include "engine/scene/layers.h"
#include "engine/scene/lifecycle.h"

namespace engine {

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    // The template flag is taken from the parent up front, because SetParent throws when the two
    // differ.
    Object& object = Lifecycle::Get().NewRoot(std::move(name), parent && parent->isTemplate_);
    if (parent) object.SetParent(parent, Keep::LocalPose);
    Lifecycle::Get().Release({&object});
    return object;
}

Object::~Object() {
    // One by one, so that a destructor still sees a sound list.
    while (!components_.empty()) {
        // `last` dies at the end of each pass, after pop_back, so a component is out of the list
        // before its destructor runs. The newest goes first.
        const std::unique_ptr<Component> last = std::move(components_.back());
        components_.pop_back();
    }
}

std::string Object::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void Object::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::Count) ThrowBadIndex(layer, Layers::Count);
    // The new layer is stored before the hooks run, so they read the new value; setting the same
    // layer again calls none.
    if (std::exchange(layer_, layer) == layer) return;
    SendToComponents(*this, "OnLayerChanged", [](Component& component) {
        if (component.created_) component.OnLayerChanged();
    });
}

void Object::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (Object* child : children_) child->SetLayerRecursively(layer);
}

void Object::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) Lifecycle::Get().RefreshActive(*this);
}

Object& Object::Root() {
    return parent_ ? parent_->Root() : *this;
}

void Object::SetParent(Ref<Object> parent, Keep keep) {
    if (parent == parent_) return;
    // IsChildOf is true for the object itself, so this refuses both self-parenting and cycles,
    // which would make Path and Root recurse forever. It throws before anything has changed.
    if (parent && (parent->IsChildOf(*this) || parent->isTemplate_ != isTemplate_)) {
        throw std::logic_error(parent->Path() + " cannot be the parent of " + Path());
    }
    if (keep == Keep::WorldPose) {
        // The cached world pose is read directly below, so it must be brought up to date while the
        // old parent is still in place.
        UpdatePose();
        const Vector3 parentScale = parent ? parent->Scale() : Vector3(1.0f);
        localPosition_ = parent ? parent->InverseTransformPoint(position_) : position_;
        localRotation_ = parent ? Inverse(parent->Rotation()) * rotation_ : rotation_;
        // A world scale of 3 under a parent scale of 2 becomes 1.5. If the parent is flat on some
        // axis the division has no answer, so the local scale stays as it was.
        if (parentScale.x * parentScale.y * parentScale.z != 0) localScale_ = scale_ / parentScale;
    }
    Lifecycle::Get().Reparent(*this, parent.Get());
    Lifecycle::Get().RefreshActive(*this);
}

bool Object::IsChildOf(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsChildOf(ancestor));
}

int Object::SiblingIndex() const {
    return Lifecycle::Get().SiblingsOf(*this).IndexOf(const_cast<Object*>(this));
}

void Object::SetSiblingIndex(int index) {
    List<Object*>& siblings = Lifecycle::Get().SiblingsOf(*this);
    index = ClampInt(index, 0, siblings.Count() - 1);
    if (siblings[index] == this) return;
    siblings.Remove(this);
    // The index counts positions in the finished list: moving A to 2 in A, B, C leaves B, C after
    // the removal, and inserting at 2, now the end, gives B, C, A.
    siblings.insert(siblings.begin() + index, this);
    Lifecycle::Get().NotifyChildrenChanged(parent_);
}

Ref<Object> Object::Find(std::string_view path) const {
    // Whole names go first, so a child whose own name contains a slash is still found.
    for (Object* child : children_) {
        if (child->name_ == path) return child;
    }
    for (const Object* child : children_) {
        const std::size_t length = child->name_.size();
        // For "Arm/Hand" a child "Arm" has length 3, path[3] is the slash, and "Hand" is looked up
        // below it. The size test must come first to keep path[length] in range. If one "Arm" has
        // no "Hand", the next child of that name is tried.
        if (path.size() <= length || path[length] != '/' || !path.starts_with(child->name_)) continue;
        if (const Ref<Object> found = child->Find(path.substr(length + 1))) return found;
    }
    return {};
}

Ref<Object> Object::FindDescendant(std::string_view name) const {
    // Depth first: a match deep inside an earlier child wins over a later direct child.
    for (Object* child : children_) {
        if (child->name_ == name) return child;
        if (const Ref<Object> found = child->FindDescendant(name)) return found;
    }
    return {};
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    return Lifecycle::Get().Attach(*this, std::move(component));
}

Object::Found Object::FindFirst(Cast cast, Search search, Inactive inactive) const {
    for (const auto& component : components_) {
        if (void* target = cast(component.get())) return {target, component->Life()};
    }
    if (search == Search::Parents && parent_) return parent_->FindFirst(cast, search, inactive);
    if (search != Search::Children) return {};
    for (const Object* child : children_) {
        // Only the flags of objects below the start are tested, so a search begun on an inactive
        // object still covers its own components.
        if (inactive == Inactive::Skip && !child->activeSelf_) continue;
        if (const Found found = child->FindFirst(cast, search, inactive); found.target) return found;
    }
    return {};
}

void Object::FindEvery(Cast cast, Search search, Inactive inactive, std::vector<Found>& matches) const {
    // Own components come before those of children, the same order as in FindFirst.
    for (const auto& component : components_) {
        if (void* target = cast(component.get())) matches.push_back({target, component->Life()});
    }
    if (search != Search::Children) return;
    for (const Object* child : children_) {
        if (inactive == Inactive::Include || child->activeSelf_) child->FindEvery(cast, search, inactive, matches);
    }
}

}  // namespace engine
