/*
 * Spawns thrown weapons and removes taken ones through remote calls that run on each client. A
 * throw sends the weapon's id, its position, a name suffix and a few numbers, and each receiver
 * builds its own copy from the prefab in the game data. The object's name is the key by which a
 * later pick-up finds that copy. On a pick-up, only the taker's client raises the event that hands
 * over the weapon, while the rest just remove the object.
 */
#include "game/player/items/gun_pick_up_manager.h"

#include "engine/physics/rigidbody.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/services/match_services.h"
#include "game/ground/settings/game_data.h"
#include "game/player/object/player_references.h"
#include "game/player/weapons/gun/gun_pick_up_data.h"

namespace {

constexpr int NameNumbers = 9999;
/// Of clips and of bullets: another client's numbers end up in the taker's weapon.
constexpr int MostAmmunition = 9999;

}  // namespace

void kx_GunPickUpManager::Describe(engine::Type<kx_GunPickUpManager>& type) {
    type.Field("ForceImpulse", &kx_GunPickUpManager::ForceImpulse)
        .Call("TrowGunRPC", &kx_GunPickUpManager::TrowGunRPC, online::From::Anyone)
        .Call("PickUp", &kx_GunPickUpManager::PickUp, online::From::Anyone);
}

Ref<kx_GunPickUpManager> kx_GunPickUpManager::Instance() {
    return engine::Singleton<kx_GunPickUpManager>();
}

void kx_GunPickUpManager::TrownGun(int id, const Vector3& position, const kx_GunPickUp::m_Info& info,
                                   bool AutoDestroy) {
    // Drawn once by the thrower and sent along, because clients that drew their own number would
    // name the same weapon differently. A player named Ann may send Ann4711, which each receiver
    // appends to the prefab's name.
    const std::string prefix = LocalName() + std::to_string(engine::Random().Range(0, NameNumbers));
    View().Call("TrowGunRPC", online::Target::All, id, position, prefix,
                List<int>{info.Clips, info.Bullets, kx_MatchServices::LocalPlayerViewID}, AutoDestroy);
}

void kx_GunPickUpManager::TrowGunRPC(int id, Vector3 position, const std::string& prefix, const List<int>& info,
                                     bool AutoDestroy) {
    // The three entries are read by index further down, so a list of another length is dropped
    // first.
    if (info.Count() != 3) return;
    // Any record would do for an unknown id, and everyone would see a weapon that nobody threw.
    if (!kx_GameData::Instance()->AllWeapons.HasIndex(id))
        return Log::Warning("There is no weapon with the id {}.", id);
    const kx_GunInfo& weapon = kx_GameData::Instance()->GetWeapon(id);
    if (!weapon.PickUpPrefab) return Log::Error("The weapon: '{}' not have a pick up prefab in Gun info", weapon.Name);

    const auto prepare = [&](Object& copy) {
        copy.SetName(weapon.PickUpPrefab->Name() + prefix);
        kx_GunPickUp& pickUp = *copy.GetComponent<kx_GunPickUp>();
        // A sent count of 12000 becomes 9999, and -5 becomes 0.
        pickUp.Info = {std::clamp(info[0], 0, MostAmmunition), std::clamp(info[1], 0, MostAmmunition)};
        pickUp.AutoDestroy = AutoDestroy;
        pickUp.isThrown = true;
    };
    const Ref<Object> thrown = engine::Instantiate(weapon.PickUpPrefab, {Self(), position, Quaternion(), prepare});

    // The thrower may be gone by now. The weapon still appears, but gets no push.
    const Ref<Object> thrower = FindPlayerRoot(info[2]);
    const Ref<engine::Rigidbody> body = thrown->GetComponent<engine::Rigidbody>();
    if (!thrower || !body) return;
    // Comes before the push, or the weapon could bounce off the player who throws it.
    if (const auto player = thrower->GetComponent<IKRTAPlayerReferences>()) {
        player->IgnoreColliders(body->Colliders(), true);
    }
    body->AddForce(thrower->Forward() * ForceImpulse);
}

void kx_GunPickUpManager::SendPickUp(const std::string& name, int id, const kx_GunPickUp::m_Info& info) {
    // Through the service, so that all agree on who of two was first.
    View().Call("PickUp", online::Target::AllViaServer, name, id, List<int>{info.Clips, info.Bullets});
}

void kx_GunPickUpManager::PickUp(const std::string& name, int id, const List<int>& info,
                                 const online::MessageInfo& message) {
    if (info.Count() != 2) return;
    for (const Ref<kx_GunPickUp>& pickUp : engine::FindAll<kx_GunPickUp>()) {
        Object& item = pickUp->Self();
        if (item.Name() != name) continue;
        // The clips and bullets handed over are those in the call, not those stored on this
        // client's copy.
        if (message.sender.IsLocal()) kx_EventHandler::OnPickUpGun({id, item, info[0], info[1]});
        // Hidden at once, so that a second call in this frame does not find it.
        item.SetActive(false);
        return engine::Destroy(item);
    }
    // The slower of two takers ends here: the first call has already hidden the item, so he gets
    // nothing.
    Log::Error("This Gun does not exist in this scene");
}

REGISTER_COMPONENT(kx_GunPickUpManager);
