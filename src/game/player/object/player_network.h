#pragma once

#include "game/ground/enums.h"
#include "game/ground/update/mono_behaviour.h"
#include "game/player/movement/player_state.h"
#include "game/player/object/player_fp_state.h"
#include "online/realtime/state_stream.h"
#include "online/realtime/transform_sync.h"

namespace engine {
class CharacterController;
class Material;
}  // namespace engine
class kx_FirstPersonController;
class kx_GunManager;
class kx_NamePlate;
class kx_NetworkGun;
class kx_PlayerAnimations;
class kx_PlayerHealthManager;

/// Streams the owner's pose and state to the other copies of a player, shows them there, and carries the weapons'
/// remote calls.
class kx_PlayerNetwork : public kx_MonoBehaviour, public online::StateObserver {
public:
    static void Describe(engine::Type<kx_PlayerNetwork>& type);

    /// The point that the head looks at.
    Ref<Object> HeadTarget;
    /// The third-person weapons; those under the body when the template lists none.
    List<Ref<kx_NetworkGun>> NetworkGuns;
    online::PositionModel m_PositionModel;
    online::RotationModel m_RotationModel;
    Ref<kx_GunManager> gunManager;
    Ref<kx_PlayerAnimations> m_PlayerAnimation;
    AssetRef<engine::Material> InvicibleMat;

    Team RemoteTeam = Team::None;
    std::string RemotePlayerName;
    /// Whether the owner is in the local player's team.
    bool isFriend = false;
    /// Written by the local weapon.
    PlayerFPState FPState = PlayerFPState::Idle;
    PlayerState networkBodyState = PlayerState::Idle;
    bool isWeaponBlocked = false;
    /// The third-person weapon that a remote copy shows; may be none.
    Ref<kx_NetworkGun> CurrenGun;
    Ref<kx_PlayerHealthManager> PDM;

    // The owner's weapons report through these to the other copies.
    void IsFire(GunType type, const Vector3& hitPosition);
    void IsFireGrenade(float spread, const Vector3& position, const Quaternion& rotation, const Vector3& angular);
    void SyncCustomProjectile(const wire::Table& data);
    void SetActiveGrenade(bool active);
    void SetWeaponBlocked(bool isBlocked);
    /// Tells the other copies which parts and camouflage the owner's weapon of that id wears.
    void SendCustomizer(int gunID, const std::string& line);

    void SetNetworkWeapon(GunType type, Ref<kx_NetworkGun> gun);
    void SetSynchronizedValues(const Vector3& speed, float turnSpeed);
    /// The parent of the third-person weapons. Unless guns are dropped at death, this first shows the one in hand.
    Ref<Object> NetGunsRoot();

    void OnUpdate() override;
    void OnSerializeView(online::StateStream& stream, const online::MessageInfo& info) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void DriveBody(PlayerState state, bool grounded, const Vector3& bodyVelocity);
    void UpdateRemoteCopy();
    void TreatAsTeamMate();
    void TreatAsEnemy();
    void SlowLoop();
    void CurrentTPVGun(bool local);
    Ref<Object> GunsParent() const;
    void OnPlayerEntered(online::Player player);

    void FireSync(GunType type, Vector3 hitPosition);
    void FireGrenadeRpc(float spread, Vector3 position, Quaternion rotation, Vector3 angular);
    void RPCFireCustom(wire::Table data);
    void SyncOffAmmoGrenade(bool active);
    void RPCSetWBlocked(bool isBlocked);
    void SyncCustomizer(int gunID, std::string line);

    std::optional<online::PositionControl> m_PositionControl;
    std::optional<online::RotationControl> m_RotationControl;
    Ref<kx_FirstPersonController> Controller;
    Ref<kx_NamePlate> DrawName;
    Ref<engine::CharacterController> m_CController;
    bool FrienlyFire = false;
    bool SendInfo = false;
    int currentGunID = -1;

    bool m_ReceivedNetworkUpdate = false;
    Vector3 HeadPos;
    Quaternion HeadRot;
    /// Despite its name, the owner's grounded flag.
    bool networkIsCrouching = true;
    int networkGunID = 0;
    Vector3 velocity;
};
