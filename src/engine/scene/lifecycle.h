#pragma once

#include <deque>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/scene.h"

namespace engine {

/// Owns every object and calls the components' hooks. Objects are only ever freed at the end of a frame, so plain
/// pointers stay good while hooks run.
class Lifecycle {
public:
    enum Hook { Frame, PhysicsStep, LateFrame, Gui, HookCount };

    static Lifecycle& Get();

    /// A root stays dormant, with all below it, until it is released.
    Object& NewRoot(std::string name, bool isTemplate);
    Object& NewChild(std::string name, Object& parent);
    Component& Attach(Object& object, std::unique_ptr<Component> component);
    /// Activates the trees together: every object can be found before the first hook runs.
    void Release(const std::vector<Object*>& roots);
    Object& Copy(const Object& original);

    void Reparent(Object& object, Object* parent);
    List<Object*>& SiblingsOf(const Object& object);
    void NotifyChildrenChanged(Object* parent);
    void RefreshActive(Object& object);
    /// Calls the create, enable or disable hook that the component's state asks for.
    void RefreshRunning(Component& component);

    void RunStarts();
    void Run(Hook hook);
    void NeverCall(Component& component, Hook hook);
    void NotifyQuit();

    void ScheduleDestruction(Ref<Entity> target, float delaySeconds);
    void RunDestructions();
    void DestroyNow(const std::vector<Object*>& roots);
    void Keep(Object& object) { object.persistent_ = true; }
    void UnloadScene();
    void Clear();

    const List<Object*>& Roots() const { return roots_; }
    std::vector<Object::Found> FindInstances(Object::Cast cast, Inactive inactive, bool firstOnly);

private:
    /// The scene's components of exactly one class.
    using Bucket = std::vector<Component*>;
    /// Which buckets a searched type matches. An empty bucket cannot be tried, so it stays undecided.
    struct Query {
        std::vector<Bucket*> matching, undecided;
        std::size_t bucketsSeen = 0;
    };
    struct Doomed {
        Ref<Entity> target;
        double due;
    };

    static std::string HookName(const char* hook, const Component& component);
    template <class Method>
    static void Call(Component& component, const char* hook, Method method) {
        try {
            (component.*method)();
        } catch (...) {
            ReportException(HookName(hook, component).c_str());
        }
    }

    void UpdateActiveFlags(Object& object);
    void RefreshChanged(std::size_t first);
    void Listen(Component& component);
    void StopListening(Component& component, Hook hook);
    void NotifyParentChanged(Object& object);
    void NotifyDestroy(Object& object);
    void NotifyDestroy(Component& component);
    void Free(Object& object);
    void Forget(Component& component);
    void DestroyComponent(Component& component);

    List<Object*> roots_, templates_;
    std::vector<Component*> listeners_[HookCount];
    std::vector<Ref<Component>> awaitingStart_;
    /// A stack of the components whose object was just activated or deactivated; hooks may push more.
    std::vector<Component*> changed_;
    std::vector<Doomed> doomed_;
    std::deque<Bucket> buckets_;
    std::unordered_map<std::type_index, Bucket*> bucketOfType_;
    std::unordered_map<Object::Cast, Query> queries_;
};

}  // namespace engine
