#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/scene/component.h"

// Making, finding and destroying objects, and changing the scene.
namespace engine {

/// The template of that name; none if there is no such file. Names are looked up in a table, never used as paths.
Ref<Object> FindTemplate(std::string_view name);

struct Placement {
    Ref<Object> parent = {};
    /// World position and rotation. Where one is missing, the original's local one is kept.
    std::optional<Vector3> position = {};
    std::optional<Quaternion> rotation = {};
    /// Runs on the finished copy before any of its hooks.
    std::function<void(Object&)> prepare = {};
};

/// Copies a template or a live object with its children and described fields; references inside it are remapped.
Ref<Object> Instantiate(Ref<Object> original, const Placement& placement);
Ref<Object> Instantiate(Ref<Object> original);
Ref<Object> Instantiate(Ref<Object> original, const Vector3& position, const Quaternion& rotation);
Ref<Object> InstantiateUnder(Ref<Object> original, Ref<Object> parent);

/// Destroys an object with its children, or one component, at the end of the frame. Harmless twice and on none.
void Destroy(Ref<Entity> target, float delaySeconds = 0.0f);
/// Lets a root object outlive scene changes.
void KeepAcrossScenes(Object& object);

const List<Object*>& RootObjects();
/// An active object by its whole name, else by the path "Parent/Child".
Ref<Object> FindObject(std::string_view nameOrPath);
Ref<Object> FindWithTag(std::string_view tag);
List<Ref<Object>> FindAllWithTag(std::string_view tag);

std::vector<Object::Found> FindInstances(Object::Cast cast, Inactive inactive, bool firstOnly);

/// The scene's components that are a T, oldest first, also those not yet created.
template <class T>
List<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    return Object::Typed<T>(FindInstances(&Object::CastTo<T>, inactive, false));
}

template <class T>
Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
    const auto found = FindInstances(&Object::CastTo<T>, inactive, true);
    return found.empty() ? Ref<T>() : Ref<T>(static_cast<T*>(found[0].target), found[0].life);
}

/// The body of an `Instance()`: remembers what it found while that lives, and never remembers none.
template <class T>
Ref<T> Singleton(Inactive inactive = Inactive::Skip) {
    static Ref<T> cached;
    if (!cached) cached = FindFirst<T>(inactive);
    return cached;
}

/// A scene load that runs over several frames.
struct SceneLoad {
    /// 0 to 0.9 while loading, 1 when the scene is there.
    float progress = 0.0f;
    bool isDone = false;
    /// While false, the load waits at 0.9.
    bool allowActivation = true;
};

bool SceneExists(std::string_view name);
/// Replaces the scene at the end of the frame. An unknown name logs an error and changes nothing.
void LoadScene(std::string_view name);
/// The load of an unknown scene is done at once, with an error in the log.
std::shared_ptr<SceneLoad> LoadSceneInBackground(std::string_view name);
/// Whether a load has been asked for and its objects are not there yet.
bool IsSceneLoadPending();
const std::string& SceneName();
/// Raised with the scene's name after its objects' create and enable hooks, before their start.
Event<const std::string&>& SceneLoaded();

}  // namespace engine
