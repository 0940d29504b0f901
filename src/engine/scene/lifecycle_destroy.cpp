/*
 * Takes objects and components out of the scene, either when their scheduled time comes or when
 * the scene is unloaded. DestroyNow deactivates the trees, sends OnDestroy through them and then
 * frees them; NotifyDestroy makes sure that a component is told once, and Forget removes the
 * traces of it kept elsewhere.
 */
#include "engine/scene/clock.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scheduler.h"

namespace engine {

void Lifecycle::ScheduleDestruction(Ref<Entity> target, float delaySeconds) {
    // Without a delay the due time is 0, so the next pass takes it.
    if (target) doomed_.push_back({target, delaySeconds > 0 ? TheClock().GameTime() + delaySeconds : 0.0});
}

void Lifecycle::RunDestructions() {
    for (std::size_t index = 0; index < doomed_.size(); ++index) {
        if (doomed_[index].due > TheClock().now) continue;
        // Emptied before any hook runs, which marks the entry as done for the erase below. Hooks
        // may schedule more, so the loop goes by index and reaches those entries too.
        const Ref<Entity> target = std::exchange(doomed_[index].target, {});
        if (const auto object = target.As<Object>(); object && !object->isTemplate_) DestroyNow({object.Get()});
        if (const auto component = target.As<Component>()) DestroyComponent(*component);
    }
    std::erase_if(doomed_, [](const Doomed& doomed) { return !doomed.target; });
}

// Everything is disabled, then told, and only then freed, so that hooks can still reach their neighbours.
void Lifecycle::DestroyNow(const std::vector<Object*>& roots) {
    // Held as Refs because freeing one victim, or a hook, may already have freed another in the
    // list.
    const std::vector<Ref<Object>> victims(roots.begin(), roots.end());
    for (Object* root : roots) {
        root->dying_ = true;
        RefreshActive(*root);
    }
    for (Object* root : roots) NotifyDestroy(*root);
    for (const Ref<Object>& victim : victims) {
        if (!victim) continue;
        Object* const parent = victim->parent_;
        // Needs the victim's parent_, so it comes before Free.
        SiblingsOf(*victim).Remove(victim.Get());
        Free(*victim);
        NotifyChildrenChanged(parent);
    }
}

void Lifecycle::NotifyDestroy(Object& object) {
    object.dying_ = true;
    for (std::size_t index = 0; index < object.components_.size(); ++index) NotifyDestroy(*object.components_[index]);
    // A hook may rescue a child by giving it another parent.
    for (Object* child : List<Object*>(object.children_)) {
        if (child->parent_ == &object) NotifyDestroy(*child);
    }
}

void Lifecycle::NotifyDestroy(Component& component) {
    // Free notifies every component again, and those already told return here.
    if (std::exchange(component.dying_, true)) return;
    RefreshRunning(component);
    if (component.created_) Call(component, "OnDestroy", &Component::OnDestroy);
}

void Lifecycle::Free(Object& object) {
    while (!object.children_.empty()) {
        Object* const child = object.children_.back();
        object.children_.pop_back();
        Free(*child);
    }
    // Catches components that hooks added after the first round of notices. All are told before
    // the first is forgotten.
    for (const auto& component : object.components_) NotifyDestroy(*component);
    for (const auto& component : object.components_) Forget(*component);
    object.Expire();
    delete &object;
}

void Lifecycle::Forget(Component& component) {
    Scheduler::Get().StopRoutines(component);
    component.WatchPose(false);
    component.Expire();
    if (component.instanceIndex_ < 0) return;
    Bucket& bucket = *bucketOfType_.at(typeid(component));
    // The last component fills the gap. Removing index 1 of 4 moves index 3 to 1 and shortens the
    // bucket to 3; if the component is itself the last, it is only popped.
    bucket.back()->instanceIndex_ = component.instanceIndex_;
    bucket[component.instanceIndex_] = bucket.back();
    bucket.pop_back();
}

void Lifecycle::DestroyComponent(Component& component) {
    NotifyDestroy(component);
    Forget(component);
    auto& components = component.object_->components_;
    const auto found = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Taken out of the list first, so the destructor runs after the list is whole again.
    const std::unique_ptr<Component> removed = std::move(*found);
    components.erase(found);
}

void Lifecycle::UnloadScene() {
    // Hooks may leave new objects behind.
    for (;;) {
        // A copy, as destroying changes roots_. The loop ends once only persistent roots are left.
        List<Object*> victims = roots_;
        victims.RemoveAll([](const Object* root) { return root->persistent_; });
        if (victims.empty()) return;
        DestroyNow(victims);
    }
}

void Lifecycle::Clear() {
    UnloadScene();
    while (!roots_.empty()) DestroyNow(List<Object*>(roots_));
    // Templates go last, when no roots remain.
    DestroyNow(List<Object*>(templates_));
    *this = {};
}

}  // namespace engine
