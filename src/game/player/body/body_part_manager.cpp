/*
 * Builds a body's hit boxes, keeps its bones kinematic while the player lives and lets physics
 * take them at death. A remote body enters at `Ragdolled` and is removed after a fixed time. The
 * owner's body enters at `SetLocalRagdoll`, which calls `Ragdolled` too and then either waits for
 * the round's end or runs the respawn countdown. That countdown runs on the corpse itself, so the
 * corpse has to last until the player has spawned.
 */
#include "game/player/body/body_part_manager.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/network/extensions.h"
#include "game/ground/services/match_services.h"
#include "game/ground/tags.h"
#include "game/player/body/player_animations.h"
#include "game/player/body/ragdoll.h"
#include "game/player/health/player_health_manager.h"
#include "game/player/hud/menu_state.h"
#include "online/realtime/network.h"

using engine::Collider;
using engine::HumanBone;
using engine::Inactive;

namespace {

constexpr float RemoteCorpseSeconds = 10.0f, WaitingCorpseSeconds = 5.0f;
// Applies only to boxes made by `CreateHitBox`; boxes listed in the template keep their own
// multipliers.
constexpr float HeadMultiplier = 10.0f;
constexpr float FadeDelay = 1.0f;
/// How long the HUD takes to fade to black.
constexpr float FadeSeconds = 1.0f;

// Without a match, a mode or its data the answer is false, and the usual countdown runs.
bool SpawnsAfterTheRound() {
    const auto match = kx_MatchServices::Instance();
    const std::optional<GameMode> rules = match ? match->RulesMode() : std::nullopt;
    const auto* mode = rules ? kx_Extensions::GetGameModeInfo(*rules) : nullptr;
    return mode && mode->onPlayerDie == kx_GameData::OnPlayerDie::SpawnAfterRoundFinish;
}

void CloseKillCamView() {
    kx_EventHandler::OnKillCamView(false, {}, 0, {});
}

}  // namespace

REGISTER_COMPONENT(kx_BodyPartManager);

void kx_BodyPartManager::Describe(engine::Type<kx_BodyPartManager>& type) {
    type.Field("HitBoxs", &kx_BodyPartManager::HitBoxs)
        .Field("ApplyVelocityToRagdoll", &kx_BodyPartManager::ApplyVelocityToRagdoll)
        .Field("PlayerAnimation", &kx_BodyPartManager::PlayerAnimation)
        .Field("m_Animator", &kx_BodyPartManager::m_Animator)
        .Field("RightHand", &kx_BodyPartManager::RightHand)
        .Field("PelvisBone", &kx_BodyPartManager::PelvisBone)
        .Action("SetUpHitBoxes", &kx_BodyPartManager::SetUpHitBoxes);
}

void kx_BodyPartManager::OnCreate() {
    if (HitBoxs.empty()) SetUpHitBoxes();
    rigidBodys = GetComponentsInChildren<engine::Rigidbody>(Inactive::Include);
    // Kinematic bodies ignore forces and gravity, so the bones follow the animation until death.
    for (const auto& bone : rigidBodys) bone->SetKinematic(true);
}

void kx_BodyPartManager::SetUpHitBoxes() {
    // Leaves before the list is cleared, so existing hit boxes survive when there is no humanoid
    // animator.
    if (!m_Animator || !m_Animator->IsHumanoid()) return;
    HitBoxs.clear();
    if (GetComponentInChildren<Collider>(Inactive::Include)) {
        for (const HumanBone bone :
             {HumanBone::LeftUpperLeg, HumanBone::LeftLowerLeg, HumanBone::RightUpperLeg, HumanBone::RightLowerLeg,
              HumanBone::Spine, HumanBone::LeftUpperArm, HumanBone::LeftLowerArm, HumanBone::Head,
              HumanBone::RightUpperArm, HumanBone::RightLowerArm}) {
            CreateHitBox(bone);
        }
    } else {
        Log::Warning("This player has not been ragdolled yet.");
    }
    // Gathered here as well as in `OnCreate`, because this method can also be run on its own as an
    // action.
    rigidBodys = GetComponentsInChildren<engine::Rigidbody>(Inactive::Include);
    RightHand = m_Animator->Bone(HumanBone::RightHand);
    PelvisBone = m_Animator->Bone(HumanBone::Hips);
}

void kx_BodyPartManager::CreateHitBox(HumanBone bone) {
    const Ref<Object> object = m_Animator->Bone(bone);
    const Ref<Collider> collider = object ? object->GetComponent<Collider>() : nullptr;
    if (!collider) {
        Log::Warning("The bone: {} doesn't have a collider.", engine::EnumName(bone));
        return;
    }
    object->SetLayer(engine::Layers::Find("Player"));
    object->SetTag(Tags::BodyPart);
    // Added before the identifier is taken, so that `Count() - 1` is this box's index. A bone
    // without a collider leaves no gap: if the spine has none, the left upper arm gets 4.
    HitBoxs.Add({object->Name(), bone, bone == HumanBone::Head ? HeadMultiplier : 1.0f, collider});

    Ref<kx_BodyPart> part = object->GetComponent<kx_BodyPart>();
    // An existing part is reused, so a second run does not stack components on the bone.
    if (!part) part = object->AddComponent<kx_BodyPart>();
    part->HitBoxIdentifier = HitBoxs.Count() - 1;
    part->BodyManager = this;
    part->HealtScript = Root().GetComponent<kx_PlayerHealthManager>();
}

void kx_BodyPartManager::SetLocalRagdoll(const Vector3& hitPos, Ref<Object> netRoot, const Vector3& velocity,
                                         bool isExplosion) {
    // The owner's body hangs under an object that stays hidden, so it shows only once it has left it.
    Self().SetParent(nullptr);
    Self().SetActive(true);
    // Must be set before `Ragdolled`, which reads it when `autoDestroy` is false.
    Velocity = velocity;
    if (RightHand && netRoot) netRoot->SetParent(RightHand, engine::Keep::LocalPose);
    if (PlayerAnimation) PlayerAnimation->Pose();
    Ragdolled(hitPos, isExplosion, false);

    if (SpawnsAfterTheRound()) {
        CloseKillCamView();
        // No countdown runs in this case, so the corpse gets a fixed lifetime instead.
        engine::Destroy(Self(), WaitingCorpseSeconds);
    } else {
        StartRoutine(RespawnCountdown());
    }
}

void kx_BodyPartManager::Ragdolled(const Vector3& hitPos, bool isExplosion, bool autoDestroy) {
    Self().SetParent(nullptr);
    // An enabled animator would keep writing the bone poses over the physics.
    if (m_Animator) m_Animator->SetEnabled(false);
    Ragdoll::GoLimp(rigidBodys);
    if (ApplyVelocityToRagdoll) {
        // A remote body takes the speed its animation last had; the owner's takes the one passed
        // to `SetLocalRagdoll`.
        const Vector3 velocity = autoDestroy && PlayerAnimation ? PlayerAnimation->velocity : Velocity;
        for (const auto& bone : rigidBodys) bone->SetVelocity(velocity);
    }
    isExplosion ? Ragdoll::Blast(rigidBodys, hitPos) : Ragdoll::Topple(rigidBodys, hitPos);
    // Comes last because the velocity above is still read from it.
    engine::Destroy(PlayerAnimation);
    if (autoDestroy) engine::Destroy(Self(), RemoteCorpseSeconds);
}

Routine kx_BodyPartManager::RespawnCountdown() {
    // The screen turns black just as he spawns, so that he never waits in the dark.
    const float respawn = kx_GameData::Instance()->PlayerRespawnTime, fade = std::min(FadeSeconds, respawn);
    co_await engine::Seconds(respawn - fade);
    const auto menu = kx_MenuState::Instance();
    if (!(menu && menu->isFinish)) kx_EventHandler::OnRespawnFade(FadeDelay);
    co_await engine::Seconds(fade);

    const auto game = kx_MatchServices::Instance();
    if (game && game->SpawnPlayer(kx_Extensions::GetPlayerTeam(online::Network::LocalPlayer()))) {
        OnLocalSpawn();
    } else {
        // When no spawn happened now, the corpse and its kill camera stay until the local player
        // spawns some other way.
        kx_EventHandler::onLocalPlayerSpawn.Add(this, &kx_BodyPartManager::OnLocalSpawn);
    }
}

void kx_BodyPartManager::OnLocalSpawn() {
    // Unsubscribes first, as this object is about to be destroyed. After a direct call from the
    // countdown there is nothing to remove.
    kx_EventHandler::onLocalPlayerSpawn.RemoveAll(this);
    engine::Destroy(KillCameraCache);
    CloseKillCamView();
    engine::Destroy(Self());
}

void kx_BodyPartManager::DisableLocalRagdoll() {
    for (const BodyHitBox& box : HitBoxs) {
        if (box.collider) box.collider->SetEnabled(false);
    }
    // Without colliders the bones would fall through the ground, so they are frozen too.
    for (const auto& bone : rigidBodys) bone->SetKinematic(true);
}

void kx_BodyPartManager::IgnorePlayerCollider() {
    const Ref<Object> local = FindPlayerRoot(kx_MatchServices::LocalPlayerViewID);
    const Ref<Collider> capsule = local ? local->GetComponent<Collider>() : nullptr;
    // Nothing is ignored while the local player has no object or no collider on its root.
    if (!capsule) return;
    for (const BodyHitBox& box : HitBoxs) {
        if (box.collider) engine::Physics::IgnoreCollision(*box.collider, *capsule);
    }
}

void kx_BodyPartManager::IgnoreColliders(const List<Ref<Collider>>& list, bool ignore) {
    // Collected on the first call and kept, including colliders on inactive children.
    if (allPlayerCollider.empty()) allPlayerCollider = GetComponentsInChildren<Collider>(Inactive::Include);
    for (const Ref<Collider>& other : list) {
        for (const Ref<Collider>& own : allPlayerCollider) {
            // Either side may have been destroyed since its list was made. Passing false for
            // `ignore` makes the pairs collide again.
            if (own && other) engine::Physics::IgnoreCollision(*own, *other, ignore);
        }
    }
}
