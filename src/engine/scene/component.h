#pragma once

#include <functional>

#include "engine/scene/event.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;
struct Collision;
struct ControllerHit;
class TypeInfo;
template <class T>
class Type;

/// A behaviour or property of a scene object. A subclass lists its fields in `static void Describe(Type<T>&)` and is
/// registered with REGISTER_COMPONENT beside its code. Constructors only set defaults: templates construct components
/// that never run.
class Component : public Entity {
public:
    Component();
    ~Component() override;

    /// The object that this component is on.
    Object& Self() const { return *object_; }
    /// Null for a class that is not registered.
    const TypeInfo* Description() const { return description_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return running_; }

    template <class T>
    Ref<T> GetComponent() const {
        return object_->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return object_->GetComponentInChildren<T>(inactive);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return object_->GetComponentInParent<T>();
    }
    template <class T>
    List<Ref<T>> GetComponents() const {
        return object_->GetComponents<T>();
    }
    template <class T>
    List<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return object_->GetComponentsInChildren<T>(inactive);
    }

    /// Runs the routine at once up to its first wait. It ends when the object is deactivated or destroyed; on an
    /// inactive object it does not start, with a warning.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(std::string name, Routine routine);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    /// Delayed calls fire on inactive objects too. The name is only for cancelling.
    void Invoke(std::string name, float seconds, std::function<void()> call);
    void InvokeRepeating(std::string name, float firstSeconds, float everySeconds, std::function<void()> call);
    template <class T>
    void Invoke(std::string name, float seconds, void (T::*method)()) {
        Invoke(std::move(name), seconds, Bind(method));
    }
    template <class T>
    void InvokeRepeating(std::string name, float firstSeconds, float everySeconds, void (T::*method)()) {
        InvokeRepeating(std::move(name), firstSeconds, everySeconds, Bind(method));
    }
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    // Sent by physics and animation to the components of the object concerned.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnControllerHit(const ControllerHit&) {}
    virtual void OnAnimatorIK(int /*layer*/) {}
    /// A clip or the test pilot wrote a described field directly.
    virtual void OnFieldsChanged() {}

protected:
    /// Once, when the object is first active, even if the component is disabled. The fields are set by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the component's first frame.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}
    virtual void OnQuit() {}

    /// While watched, OnPoseChanged is called when the world pose changes for the first time since it was last read.
    /// It must only take a note: the tree is being walked.
    void WatchPose(bool watch);
    virtual void OnPoseChanged() {}
    virtual void OnLayerChanged() {}
    /// This object or an ancestor got another parent.
    virtual void OnParentChanged() {}
    /// A child came, went or moved among its siblings.
    virtual void OnChildrenChanged() {}

private:
    friend class Lifecycle;
    friend class Scheduler;
    friend class Object;

    // Override these to be called. The defaults take the component off the list, so idle ones cost nothing.
    virtual void OnFrame();
    virtual void OnPhysicsStep();
    virtual void OnLateFrame();
    virtual void OnGui();

    template <class T>
    std::function<void()> Bind(void (T::*method)()) {
        return [self = static_cast<T*>(this), method] { (self->*method)(); };
    }

    Object* object_ = nullptr;
    const TypeInfo* description_ = nullptr;
    int instanceIndex_ = -1;
    int hookSlots_[4] = {-1, -1, -1, -1};
    int routineCount_ = 0;
    std::uint8_t unusedHooks_ = 0;
    bool enabled_ = true, created_ = false, running_ = false, started_ = false, dying_ = false, watchesPose_ = false;
};

/// Calls `hook` on each component of the object, disabled ones too. A failure ends only that one call.
template <class Hook>
void SendToComponents(Object& object, const char* hookName, Hook hook) {
    const Lifetime life = object.Life();
    for (std::size_t index = 0; life.Alive() && index < object.Components().size(); ++index) {
        Guarded(hookName, [&] { hook(*object.Components()[index]); });
    }
}

}  // namespace engine
