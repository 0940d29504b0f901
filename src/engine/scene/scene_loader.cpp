/*
 * Carries one scene request at a time from being asked for to the swap of scenes. LoadScene and
 * LoadSceneInBackground make the same request and differ only in its starting progress.
 * AdvanceSceneLoad, called at the end of each World step, raises that progress and at last changes
 * the scene.
 */
#include "engine/scene/scene_loader.h"

#include "engine/assets/library.h"
#include "engine/assets/tree_builder.h"
#include "engine/base/log.h"
#include "engine/scene/clock.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

constexpr float ReadyProgress = 0.9f;
/// A background load takes a few frames, so that a loading screen is drawn before the long one.
constexpr float ProgressPerFrame = 0.3f;

struct Loader {
    std::string current, wanted;
    std::shared_ptr<SceneLoad> load;
    Event<const std::string&> loaded;
} loader;

// A newer request replaces a pending one. The older handle is marked done, so whoever polls it
// stops waiting, but its progress stays where it was.
std::shared_ptr<SceneLoad> Request(std::string_view name, float progress) {
    if (!SceneExists(name)) {
        Log::Error("There is no scene \"{}\"", name);
        return std::make_shared<SceneLoad>(SceneLoad{.isDone = true});
    }
    if (loader.load) loader.load->isDone = true;
    loader.wanted = name;
    return loader.load = std::make_shared<SceneLoad>(SceneLoad{.progress = progress});
}

// The name and load time are set before the new objects are built, so listeners of `loaded`
// already read the new scene's.
void ChangeScene(const std::string& name) {
    const Blueprint& scene = Library::Get().Scene(name);
    Lifecycle::Get().UnloadScene();
    loader.current = scene.name;
    TheClock().sceneLoadedAt = TheClock().now;
    Lifecycle::Get().Release(TreeBuilder::BuildScene(scene, false));
    loader.loaded(scene.name);
}

}  // namespace

// A background load goes 0.3, 0.6, 0.9 in three calls and changes the scene in the fourth, if
// activation is allowed.
void AdvanceSceneLoad() {
    if (!loader.load) return;
    if (loader.load->progress < ReadyProgress) {
        loader.load->progress = std::min(loader.load->progress + ProgressPerFrame, ReadyProgress);
        return;
    }
    if (!loader.load->allowActivation) return;
    // Taken out before the change, so that a load requested during it stays pending instead of
    // being lost.
    const std::shared_ptr<SceneLoad> load = std::exchange(loader.load, {});
    Guarded("a scene load", [name = loader.wanted] { ChangeScene(name); });
    load->progress = 1;
    load->isDone = true;
}

void ResetSceneLoader() {
    loader = {};
}
bool SceneExists(std::string_view name) {
    return Library::Get().HasScene(name);
}
void LoadScene(std::string_view name) {
    Request(name, ReadyProgress);
}
std::shared_ptr<SceneLoad> LoadSceneInBackground(std::string_view name) {
    return Request(name, 0);
}
bool IsSceneLoadPending() {
    return loader.load != nullptr;
}
const std::string& SceneName() {
    return loader.current;
}
Event<const std::string&>& SceneLoaded() {
    return loader.loaded;
}

}  // namespace engine
