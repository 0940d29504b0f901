/*
 * Builds the object trees, keeps their active flags up to date and turns changes of state into
 * component hooks. A change first sets the flags of the whole subtree and stacks the affected
 * components on changed_; only then does RefreshRunning call OnCreate, OnEnable or OnDisable for
 * them. An enabled component waits in awaitingStart_ until RunStarts calls OnStart and enters it
 * in the hook lists that Run walks. Hooks may come back into these methods, so state is written
 * before a hook is called and lists are walked by index.
 */
#include "engine/scene/lifecycle.h"

#include "engine/assets/type.h"
#include "engine/scene/scheduler.h"

namespace engine {

Lifecycle& Lifecycle::Get() {
    static Lifecycle lifecycle;
    return lifecycle;
}

std::string Lifecycle::HookName(const char* hook, const Component& component) {
    const std::string type = component.description_ ? component.description_->name : "a component";
    return std::string(hook) + " of " + type + " on " + component.Self().Path();
}

Object& Lifecycle::NewRoot(std::string name, bool isTemplate) {
    auto* object = new Object;
    object->name_ = std::move(name);
    object->isTemplate_ = isTemplate;
    // While this is set, UpdateActiveFlags keeps the root inactive, and with it everything below.
    // Release clears it.
    object->building_ = true;
    SiblingsOf(*object).push_back(object);
    return *object;
}

Object& Lifecycle::NewChild(std::string name, Object& parent) {
    auto* object = new Object;
    object->name_ = std::move(name);
    object->isTemplate_ = parent.isTemplate_;
    object->parent_ = &parent;
    parent.children_.push_back(object);
    return *object;
}

Component& Lifecycle::Attach(Object& object, std::unique_ptr<Component> owned) {
    Component& component = *object.components_.emplace_back(std::move(owned));
    component.object_ = &object;
    component.description_ = TypeInfo::Find(typeid(component));
    // Components of templates stay out of the buckets, so FindInstances cannot return them. Their
    // instanceIndex_ remains -1, which tells Forget that there is nothing to remove.
    if (!object.isTemplate_) {
        Bucket*& bucket = bucketOfType_[typeid(component)];
        if (!bucket) bucket = &buckets_.emplace_back();
        component.instanceIndex_ = static_cast<int>(bucket->size());
        bucket->push_back(&component);
    }
    // On an active object this runs OnCreate, and OnEnable if enabled, before Attach returns.
    RefreshRunning(component);
    return component;
}

void Lifecycle::Release(const std::vector<Object*>& roots) {
    // Entries below this mark belong to calls further up the stack and must be left alone.
    const std::size_t first = changed_.size();
    for (Object* root : roots) {
        root->building_ = false;
        UpdateActiveFlags(*root);
    }
    RefreshChanged(first);
}

List<Object*>& Lifecycle::SiblingsOf(const Object& object) {
    if (object.parent_) return object.parent_->children_;
    return object.isTemplate_ ? templates_ : roots_;
}

void Lifecycle::Reparent(Object& object, Object* parent) {
    Object* const former = object.parent_;
    // SiblingsOf goes by parent_, so the object must leave its old list before parent_ changes and
    // join the new one after.
    SiblingsOf(object).Remove(&object);
    object.parent_ = parent;
    object.persistent_ = false;
    SiblingsOf(object).push_back(&object);
    object.InvalidatePose();
    NotifyChildrenChanged(former);
    NotifyChildrenChanged(parent);
    if (!object.building_) NotifyParentChanged(object);
}

void Lifecycle::NotifyChildrenChanged(Object* parent) {
    for (std::size_t index = 0; parent && index < parent->components_.size(); ++index) {
        Component& component = *parent->components_[index];
        if (component.created_) Call(component, "OnChildrenChanged", &Component::OnChildrenChanged);
    }
}

void Lifecycle::NotifyParentChanged(Object& object) {
    for (std::size_t index = 0; index < object.components_.size(); ++index) {
        Component& component = *object.components_[index];
        if (component.created_) Call(component, "OnParentChanged", &Component::OnParentChanged);
    }
    for (int index = 0; index < object.children_.Count(); ++index) NotifyParentChanged(*object.children_[index]);
}

void Lifecycle::RefreshActive(Object& object) {
    const std::size_t first = changed_.size();
    UpdateActiveFlags(object);
    RefreshChanged(first);
}

void Lifecycle::UpdateActiveFlags(Object& object) {
    const bool active = object.activeSelf_ && !object.building_ && !object.dying_ && !object.isTemplate_ &&
                        (!object.parent_ || object.parent_->activeInHierarchy_);
    // The flags below depend on this one, so if it stays the same the subtree is skipped. Parents
    // are settled before their children, which read the parent's flag.
    if (active == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = active;
    for (const auto& component : object.components_) {
        // Routines stop here, before any OnDisable of this change runs.
        if (!active) Scheduler::Get().StopRoutines(*component);
        changed_.push_back(component.get());
    }
    for (Object* child : object.children_) UpdateActiveFlags(*child);
}

void Lifecycle::RefreshChanged(std::size_t first) {
    // A hook that activates something pushes above the current entries and trims back to its own
    // mark. With three entries here, a nested call starts at 3 and leaves the size at 3 again. The
    // vector may reallocate meanwhile, so iterators would not do.
    for (std::size_t index = first; index < changed_.size(); ++index) RefreshRunning(*changed_[index]);
    changed_.resize(first);
}

void Lifecycle::RefreshRunning(Component& component) {
    const auto awake = [&] { return component.object_->activeInHierarchy_ && !component.dying_; };
    // The flag is set before the call, so a nested refresh cannot create the component twice.
    if (awake() && !std::exchange(component.created_, true)) Call(component, "OnCreate", &Component::OnCreate);

    // Asked again because OnCreate may have deactivated or destroyed the object, or disabled the
    // component.
    const bool running = awake() && component.enabled_;
    if (running == component.running_) return;
    component.running_ = running;
    if (!running) {
        // Off the lists before OnDisable, so no frame hook reaches a component that is not
        // running.
        for (const Hook hook : {Frame, PhysicsStep, LateFrame, Gui}) StopListening(component, hook);
        Call(component, "OnDisable", &Component::OnDisable);
        return;
    }
    if (component.started_) {
        Listen(component);
    } else {
        // Its frame hooks begin only after RunStarts has taken it from here.
        awaitingStart_.emplace_back(component);
    }
    Call(component, "OnEnable", &Component::OnEnable);
}

void Lifecycle::RunStarts() {
    // The size is read each time round, so components enabled by an OnStart are started in the
    // same pass.
    for (std::size_t index = 0; index < awaitingStart_.size(); ++index) {
        Component* component = awaitingStart_[index].Get();
        // Skips components that are gone, disabled since, or queued twice by being switched off
        // and on before their start. One that is disabled here keeps started_ false and is queued
        // again when next enabled.
        if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
        Listen(*component);
        Call(*component, "OnStart", &Component::OnStart);
    }
    awaitingStart_.clear();
}

void Lifecycle::Listen(Component& component) {
    for (const Hook hook : {Frame, PhysicsStep, LateFrame, Gui}) {
        // One bit per hook: a value of 5 has bits 0 and 2 set, which leaves out Frame and
        // LateFrame.
        if (component.unusedHooks_ >> hook & 1) continue;
        component.hookSlots_[hook] = static_cast<int>(listeners_[hook].size());
        listeners_[hook].push_back(&component);
    }
}

void Lifecycle::StopListening(Component& component, Hook hook) {
    const int slot = std::exchange(component.hookSlots_[hook], -1);
    // The entry is nulled rather than erased, because Run may be walking the list and the other
    // components' slots must stay valid. Run removes the nulls afterwards.
    if (slot >= 0) listeners_[hook][slot] = nullptr;
}

void Lifecycle::NeverCall(Component& component, Hook hook) {
    // The bit outlasts disabling, so Listen won't enter the component for this hook again.
    component.unusedHooks_ |= 1 << hook;
    StopListening(component, hook);
}

void Lifecycle::Run(Hook hook) {
    static constexpr std::pair<const char*, void (Component::*)()> Hooks[] = {
        {"OnFrame", &Component::OnFrame},
        {"OnPhysicsStep", &Component::OnPhysicsStep},
        {"OnLateFrame", &Component::OnLateFrame},
        {"OnGui", &Component::OnGui}};
    RunStarts();
    auto& listeners = listeners_[hook];
    // The count is fixed at the start, so listeners added by a hook wait for the next run.
    for (std::size_t index = 0, count = listeners.size(); index < count; ++index) {
        if (listeners[index]) Call(*listeners[index], Hooks[hook].first, Hooks[hook].second);
    }
    // Without removals nothing has moved and the slots still hold; otherwise each is renumbered
    // below.
    if (std::erase(listeners, nullptr) == 0) return;
    for (std::size_t index = 0; index < listeners.size(); ++index)
        listeners[index]->hookSlots_[hook] = static_cast<int>(index);
}

void Lifecycle::NotifyQuit() {
    for (const Ref<Component>& component : FindAll<Component>()) {
        if (component->created_) Call(*component, "OnQuit", &Component::OnQuit);
    }
}

std::vector<Object::Found> Lifecycle::FindInstances(Object::Cast cast, Inactive inactive, bool firstOnly) {
    Query& query = queries_[cast];
    // Only buckets added since this type was last searched are new here. The deque keeps their
    // addresses valid as it grows.
    for (; query.bucketsSeen < buckets_.size(); ++query.bucketsSeen)
        query.undecided.push_back(&buckets_[query.bucketsSeen]);
    std::erase_if(query.undecided, [&](Bucket* bucket) {
        // A bucket holds a single class, so casting its first component decides for all of them,
        // and the answer is kept even if the bucket empties later.
        if (!bucket->empty() && cast(bucket->front())) query.matching.push_back(bucket);
        return !bucket->empty();
    });

    std::vector<Component*> components;
    for (const Bucket* bucket : query.matching) {
        for (Component* component : *bucket) {
            const bool visible = inactive == Inactive::Include || component->object_->activeInHierarchy_;
            if (visible && !component->dying_) components.push_back(component);
        }
    }
    // Forget fills gaps with a bucket's last component and a search may span several buckets, so
    // only sorting by id gives a steady order. With firstOnly, the lowest id wins.
    std::ranges::sort(components, {}, &Component::InstanceId);

    std::vector<Object::Found> found;
    for (Component* component : components) {
        found.push_back({cast(component), component->Life()});
        if (firstOnly) break;
    }
    return found;
}

}  // namespace engine
