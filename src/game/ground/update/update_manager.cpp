/*
 * Keeps one list of behaviours for each kind of hook and walks the matching list on a frame, a
 * physics step or a late frame; a due slow round comes before the regular one. Behaviours that
 * register while no manager exists wait in the static postInit_ until the level-loaded event moves
 * them over. Removal during a pass leaves an empty entry, and the lists are compacted only once
 * the pass is over, so indexes stay valid throughout.
 */
#include "game/ground/update/update_manager.h"

#include "game/ground/events/event_handler.h"

namespace {

/// Leaves a gap in place of the entry, so that a pass under way skips nobody.
void Vacate(List<Ref<kx_MonoBehaviour>>& behaviours, const kx_MonoBehaviour& behaviour) {
    for (auto entry = behaviours.rbegin(); entry != behaviours.rend(); ++entry) {
        if (entry->Get() != &behaviour) continue;
        *entry = nullptr;
        // One match is enough, because isRegister_ keeps a behaviour from being entered twice.
        return;
    }
}

void CloseGaps(List<Ref<kx_MonoBehaviour>>& behaviours) {
    behaviours.RemoveAll([](const Ref<kx_MonoBehaviour>& entry) { return !entry; });
}

}  // namespace

void kx_UpdateManager::Describe(engine::Type<kx_UpdateManager>& type) {
    type.Field("SlowUpdateTime", &kx_UpdateManager::SlowUpdateTime);
}

Ref<kx_UpdateManager> kx_UpdateManager::instance() {
    return engine::Singleton<kx_UpdateManager>();
}

void kx_UpdateManager::AddItem(kx_MonoBehaviour& behaviour) {
    // OnCreate and OnEnable both lead here, so the second call has to find the flag set and do
    // nothing.
    if (std::exchange(behaviour.isRegister_, true)) return;
    if (const auto manager = instance()) return manager->Register(behaviour);
    // No pass runs over the waiting list, so the gaps of behaviours that left while waiting are
    // closed here.
    CloseGaps(postInit_);
    postInit_.Add(behaviour);
}

void kx_UpdateManager::RemoveSpecificItem(kx_MonoBehaviour& behaviour) {
    if (!std::exchange(behaviour.isRegister_, false)) return;
    // Searched even when a manager exists, since the behaviour may have registered before the
    // manager came and still be waiting.
    Vacate(postInit_, behaviour);
    const auto manager = instance();
    if (!manager) return;
    for (int hook = 0; hook < Hook::HookCount; ++hook) {
        if (!behaviour.unusedHooks_[hook]) Vacate(manager->behaviours_[hook], behaviour);
    }
}

void kx_UpdateManager::RemoveSpecificItemAndDestroyIt(kx_MonoBehaviour& behaviour) {
    RemoveSpecificItem(behaviour);
    engine::Destroy(behaviour.Self());
}

void kx_UpdateManager::Register(kx_MonoBehaviour& behaviour) {
    for (int hook = 0; hook < Hook::HookCount; ++hook) {
        if (!behaviour.unusedHooks_[hook]) behaviours_[hook].Add(behaviour);
    }
}

void kx_UpdateManager::RegisterWaiting() {
    // The list is emptied before anyone is registered, so a second loading event does not enter
    // the same behaviours again.
    for (const auto& behaviour : std::exchange(postInit_, {})) {
        if (behaviour) Register(*behaviour);
    }
}

void kx_UpdateManager::OnEnable() {
    kx_EventHandler::OnCustomLevelLoaded.Add(this, &kx_UpdateManager::RegisterWaiting);
}

void kx_UpdateManager::OnDisable() {
    kx_EventHandler::OnCustomLevelLoaded.RemoveAll(this);
}

void kx_UpdateManager::OnFrame() {
    // The clock of the slow round waits while nobody has a slow hook, so that the first one runs soon after it came.
    if (!behaviours_[Hook::Slow].empty() && Time::Now() - lastSlowCall_ >= SlowUpdateTime) {
        // Set to the present rather than moved on by the interval: after a stall of 2 seconds one
        // slow round runs, not four.
        lastSlowCall_ = Time::Now();
        Dispatch(Hook::Slow, &kx_MonoBehaviour::OnSlowUpdate, "OnSlowUpdate");
    }
    Dispatch(Hook::Regular, &kx_MonoBehaviour::OnUpdate, "OnUpdate");
}

void kx_UpdateManager::OnPhysicsStep() {
    Dispatch(Hook::Fixed, &kx_MonoBehaviour::OnFixedUpdate, "OnFixedUpdate");
}

void kx_UpdateManager::OnLateFrame() {
    Dispatch(Hook::Late, &kx_MonoBehaviour::OnLateUpdate, "OnLateUpdate");
}

void kx_UpdateManager::Dispatch(Hook hook, void (kx_MonoBehaviour::*call)(), const char* name) {
    // Fixed and Late hooks are called without looking at Enabled().
    const bool onlyEnabled = hook == Hook::Regular || hook == Hook::Slow;
    Behaviours& behaviours = behaviours_[hook];
    // By index: a hook may register further behaviours, and they are reached in this same pass.
    for (int index = 0; index < behaviours.Count(); ++index) {
        // A reference of its own, because the hook may unregister the behaviour and thereby empty
        // the list's entry.
        const Ref<kx_MonoBehaviour> behaviour = behaviours[index];
        if (!behaviour || (onlyEnabled && !behaviour->Enabled())) continue;
        engine::Guarded(name, [&] { (*behaviour.*call)(); });
        // The hook may have destroyed its behaviour, hence the second test before the flag is
        // read. A default hook has just set that flag, and its entry goes now.
        if (behaviour && behaviour->unusedHooks_[hook]) behaviours[index] = nullptr;
    }
    CloseGaps(behaviours);
}

REGISTER_COMPONENT(kx_UpdateManager);
