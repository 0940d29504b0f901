/*
 * Gives kits their network ids and runs the timers that bring taken ones back. The kits are
 * gathered into one list whose index is the id sent to others, so clients must list the same kits
 * in the same order. Public methods only send a call; its handler then runs on each client, hides
 * the object and queues it with a countdown that OnUpdate runs down. Numbering happens at the
 * scene's start and again after a custom level has loaded.
 */
#include "game/player/items/item_manager.h"

#include "engine/audio/audio_source.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/network/announced_view.h"
#include "game/ground/network/property_keys.h"
#include "game/player/items/kits.h"

using online::Target;

void kx_ItemManager::Describe(engine::Type<kx_ItemManager>& type) {
    type.Field("TimeToRespawn", &kx_ItemManager::TimeToRespawn)
        .Field("PickSound", &kx_ItemManager::PickSound)
        .Call("DisableGO", &kx_ItemManager::DisableGO, online::From::Anyone)
        .Call("DisableGOSingle", &kx_ItemManager::DisableGOSingle, online::From::Anyone)
        .Call("DestroyGOSync", &kx_ItemManager::DestroyGOSync, online::From::Anyone);
}

Ref<kx_ItemManager> kx_ItemManager::Instance() {
    return engine::Singleton<kx_ItemManager>();
}

void kx_ItemManager::OnCreate() {
    kx_MonoBehaviour::OnCreate();
    // The counter is static and outlives the scene. Without the reset, the names made from it
    // would go on from the last match.
    CurrentCount = 0;
    AnnouncedView::Allocate(View(), EventCodes::ItemRegistryView);
    online::Network::AddCallbackTarget(*this);
}

void kx_ItemManager::OnStart() {
    for (const Ref<Kit>& kit : engine::FindAll<Kit>()) {
        if (kit->PartOfMap) kit->SetUp();
    }
    // Must follow the loop: only kits below this object are numbered, and SetUp is what puts a
    // stray kit there.
    NumberKits();
}

void kx_ItemManager::OnEnable() {
    kx_MonoBehaviour::OnEnable();
    kx_EventHandler::OnCustomLevelLoaded.Add(this, &kx_ItemManager::OnCustomLevelLoaded);
}

void kx_ItemManager::OnDisable() {
    kx_MonoBehaviour::OnDisable();
    kx_EventHandler::OnCustomLevelLoaded.Remove(this, &kx_ItemManager::OnCustomLevelLoaded);
}

void kx_ItemManager::OnDestroy() {
    kx_MonoBehaviour::OnDestroy();
    online::Network::RemoveCallbackTarget(*this);
}

void kx_ItemManager::OnEvent(const online::Event& event) {
    AnnouncedView::Adopt(View(), EventCodes::ItemRegistryView, event);
}

void kx_ItemManager::OnMasterClientSwitched(online::Player) {
    AnnouncedView::Allocate(View(), EventCodes::ItemRegistryView);
}

void kx_ItemManager::OnCustomLevelLoaded() {
    // The kits hear of it too, but some only after this, and all must have attached before they are numbered.
    for (const Ref<Kit>& kit : engine::FindAll<Kit>()) kit->SetUp();
    NumberKits();
}

// Medical kits come first, then ammunition: with two and three of them the ids are 0 to 1 and 2 to
// 4. Inactive kits count too, or one that is hidden at the moment would shift the ids after it.
void kx_ItemManager::NumberKits() {
    kits_.clear();
    for (const auto& kit : GetComponentsInChildren<kx_MedicalKit>(engine::Inactive::Include)) kits_.Add(kit);
    for (const auto& kit : GetComponentsInChildren<kx_AmmoKit>(engine::Inactive::Include)) kits_.Add(kit);
    for (int id = 0; id < kits_.Count(); ++id) kits_[id]->m_id = id;
}

void kx_ItemManager::DisableNew(int kitId) {
    View().Call("DisableGO", Target::AllBuffered, kitId);
}

void kx_ItemManager::DisableSingle(int viewId) {
    View().Call("DisableGOSingle", Target::AllBuffered, viewId);
}

void kx_ItemManager::DestroyGO(const std::string& name) {
    View().Call("DestroyGOSync", Target::All, name);
}

void kx_ItemManager::DisableGO(int kitId) {
    // The id comes from another client, so it may lie outside the list, and the kit in that place
    // may have been destroyed since.
    if (kits_.HasIndex(kitId) && kits_[kitId]) Take(kits_[kitId]->Self());
}

void kx_ItemManager::DisableGOSingle(int viewId) {
    const Ref<online::NetworkView> view = online::NetworkView::Find(viewId);
    // Limits the call to objects below the manager. Hiding the manager itself would hide every kit
    // with it.
    if (view && &view->Self() != &Self() && view->Self().IsChildOf(Self())) Take(view->Self());
}

void kx_ItemManager::DestroyGOSync(const std::string& name) {
    engine::Destroy(Self().FindDescendant(name));
}

void kx_ItemManager::Take(Object& item) {
    // A newcomer is told of every pick-up so far, so one kit may be taken many times in a frame.
    if (item.ActiveSelf()) engine::AudioSource::PlayClipAtPoint(PickSound, item.Position());
    // An item has one entry at most. If it is taken again with 3 seconds left, the old entry would
    // bring it back too early; now it waits the full time again.
    taken_.RemoveAll([&](const Taken& taken) { return taken.item.Get() == &item; });
    taken_.Add({item, TimeToRespawn});
    item.SetActive(false);
}

void kx_ItemManager::OnUpdate() {
    for (Taken& taken : taken_) {
        taken.secondsLeft -= Time::Delta();
        // The item may have been destroyed while it waited. Its entry still runs out and is
        // removed after the loop, so the list does not change while it is walked.
        if (taken.secondsLeft <= 0.0f && taken.item) EnableAgain(*taken.item);
    }
    taken_.RemoveAll([](const Taken& taken) { return taken.secondsLeft <= 0.0f; });
}

REGISTER_COMPONENT(kx_ItemManager);
