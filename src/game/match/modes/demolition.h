#pragma once

#include "engine/input/key_code.h"
#include "game/ground/audio/virtual_audio_controller.h"
#include "game/ground/update/mono_behaviour.h"
#include "game/match/modes/round_panel.h"
#include "game/match/modes/round_team_mode.h"

namespace engine {
class Animator;
class Collider;
class Light;
}  // namespace engine
class kx_DemolitionBomb;
class kx_DemolitionBombZone;

/// Demolition's panel: besides the round's faces, the guide to plant or defuse, the progress bar, the carrier's badge
/// and the banner of a planted bomb.
class kx_DemolitionUI : public RoundPlayersPanel {
public:
    static void Describe(engine::Type<kx_DemolitionUI>& type);
    static Ref<kx_DemolitionUI> Instance();

    void Init();
    void OnRoundStart();
    /// Key text or touch button; `plant` chooses which.
    void ShowGuide(bool plant, bool show);
    void ShowProgress(bool show, float fill);

    Ref<engine::Text> inZoneText;
    Ref<Object> ProgressUI;
    Ref<Object> pickUpIndicationUI;
    Ref<engine::Image> BarImg;
    Ref<Object> BombCarrierUI;
    Ref<Object> PlantButtonForMobile, DefuseButtonForMobile;
    /// Has a text child.
    Ref<Object> onPlantUI;
};

/// Demolition: one team plants the bomb in a zone and the other defuses it, in rounds without respawn.
class kx_Demolition : public RoundTeamMode {
public:
    NAMED_MEMBER_ENUM(TerroristWinRequire, DefuseBomb, KillAllEnemysOrDefuse);
    NAMED_MEMBER_ENUM(BombAssignMethod, AutomaticallyRandom, PlayerPicked);
    NAMED_MEMBER_ENUM(DemolitionEventType, CarrierAssign, RoundFinish);

    static void Describe(engine::Type<kx_Demolition>& type);
    static Ref<kx_Demolition> Instance();
    /// Raised whenever the local player enters or leaves a zone.
    static inline Event<bool> EnterInZone;
    /// Planting and defusing take the touch buttons, unless the mouse and keyboard are captured.
    static bool UsesTouchButtons();
    /// Whether the plant key, or the pad's button for it while a gamepad plays, went down or up this frame.
    bool PlantKeyDown() const;
    bool PlantKeyUp() const;
    /// The name of the key or pad button that plants, for the guide.
    std::string PlantKeyLabel() const;

    void Initialize();
    void StartRound() override;
    void DMStartRound();
    void OnEnterInZone(bool enter, kx_DemolitionBombZone& zone);
    void OnBombInSight(bool inSight);
    void OnLocalDeath(Ref<kx_KillCam> killCamera) override;
    /// The event of the round's ends and of the carrier's choice.
    void OnEventReceived(const wire::Table& data);
    /// Master only: finalType 1 names the winner; 0 leaves it to the living.
    void SendRoundFinish(int finalType, Team winner = Team::None);
    /// For round starts: clears what the local player may do.
    void ClearLocalFlags(bool includingCarrier);

    void OnLocalPlayerDeath() override;
    void OnOtherPlayerLeave(online::Player otherPlayer) override;
    void OnRoomPropertiesUpdate(const wire::Table& propertiesThatChanged) override;
    /// The match is over: the bomb goes quiet.
    void OnFinishTime(bool) override;
    /// A new body stands in no zone, whatever the old one did.
    void OnLocalSpawn();
    bool isLocalPlayerWinner() const override { return false; }

    int DetonationTime = 30;
    int plantDuration = 5;
    int defuseDuration = 5;
    Team terroristsTeam = Team::Team2;
    TerroristWinRequire terroristWinRequire = TerroristWinRequire::DefuseBomb;
    BombAssignMethod bombAssignMethod = BombAssignMethod::PlayerPicked;
    engine::KeyCode plantKey = engine::KeyCode::F;
    /// The pad's "Use" button (left bumper).
    engine::KeyCode plantPadKey = engine::KeyCode::JoystickButton4;
    Ref<Object> Content;
    kx_VirtualAudioController virtualAudioController;
    bool isLocalInZone = false;
    bool canPlant = false;
    Ref<kx_DemolitionBombZone> plantingZone;
    bool bombInSight = false;
    Ref<kx_DemolitionUI> UI;

private:
    void OnCreate() override;
    void OnDisable() override;

    RoundPlayersPanel& Panel() const override;
    void StartRoundLocally() override { DMStartRound(); }
    void GameOver() override;
    void CallRoundFinish() override;
    void CheckRoundEnd() override;

    void RPCPlayerDeath(const online::MessageInfo& info);
    void OnFinishRound(const wire::Table& data);
    void SpawnForRound();
    void WatchBomb(bool watch);
};

/// The local player's planting and defusing, and the bomb's countdown on every client.
class kx_DemolitionBombManager : public kx_MonoBehaviour {
public:
    static void Describe(engine::Type<kx_DemolitionBombManager>& type);
    static Ref<kx_DemolitionBombManager> Instance();

    bool isLocalPlayerTheCarrier() const;
    bool canLocalPlant() const;
    /// 1 just after planting, 0 at the detonation.
    float getFinalCountPercentage() const;
    bool IsPlanting() const { return planting_; }
    bool IsDefusing() const { return defusing_; }

    void OnPlantButton(bool press);
    void OnDefuseButton(bool press);
    /// The touch buttons, pressed and let go.
    void PressPlant() { OnPlantButton(true); }
    void ReleasePlant() { OnPlantButton(false); }
    void PressDefuse() { OnDefuseButton(true); }
    void ReleaseDefuse() { OnDefuseButton(false); }
    void StopAll();
    void StartDetonationCountDown(bool start);
    void CancelPlant(bool byDeath);
    void CancelDefuse(bool byDeath);
    /// Drops the bomb where the local carrier fell, and stops what he was doing.
    void OnLocalDeath();
    /// The carrier's body is gone without a death: the bomb lies where it was.
    void DropForMissingCarrier();
    void PlantBomb();
    void DefuseBomb();

    Ref<kx_DemolitionBomb> Bomb;
    Ref<Object> ExplosionTemplate;
    AssetRef<engine::AudioClip> ExplosionSound;
    int carrierActorNumber = -1;
    float detonationTime = 0.0f;

private:
    void OnUpdate() override;
    /// The progress bar over that time; a defuse empties it.
    Routine FillBar(int seconds, bool emptying);
    Routine PlantRoutine();
    Routine DefuseRoutine();
    Routine DetonationCountDown();
    Routine Explode();
    void OnLocalPlant();
    void OnLocalDefuse();
    /// The pose for the bomb on the ground below `from`, or at `from` when there is none.
    std::pair<Vector3, Quaternion> GroundPose(const Vector3& from, float length) const;

    bool planting_ = false;
    bool defusing_ = false;
};

/// The bomb. Its state changes come as one event from the client whose player acted.
class kx_DemolitionBomb : public kx_MonoBehaviour {
public:
    NAMED_MEMBER_ENUM(BombStatus, Initial, Carried, Droped, Actived, Defused);

    static void Describe(engine::Type<kx_DemolitionBomb>& type);

    void OnEventReceived(const wire::Table& data);
    void PickUp(const wire::Table& data);
    void Drop(const wire::Table& data);
    void Plant(const wire::Table& data);
    void Defuse(const wire::Table& data);
    void ResetToInit();
    /// Sends the bomb event of that status with its keys.
    static void Send(BombStatus status, wire::Table data);
    bool isAvailableToPlant() const { return bombStatus == BombStatus::Carried; }
    bool isAvailableToDefuse() const { return bombStatus == BombStatus::Actived; }
    /// The object that it follows while it is carried.
    Ref<Object> Carrier() const { return carrier_; }
    bool Detonated() const { return detonated_; }
    void SetDetonated() { detonated_ = true; }

    void OnTriggerEnter(engine::Collider& other) override;

    BombStatus bombStatus = BombStatus::Initial;
    engine::LayerMask layerMask = engine::LayerMask::DefaultCast();
    Vector3 InitialPosition{0.0f};
    Vector3 InitialRotation{0.0f};
    Vector3 onCarrierPosition{0.0f};
    Vector3 onCarrierRotation{0.0f};
    Ref<Object> bombModel;
    Ref<Object> bombEffects;
    AssetRef<engine::Sprite> bombIcon;
    AssetRef<engine::AudioClip> pickUpSound;
    float plantedTime = 0.0f;
    bool visibleForLocal = false;
    List<Ref<engine::Collider>> colliders;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnGui() override;

    void PlaceAt(const Vector3& position, const Quaternion& rotation);
    void SetCollidersEnabled(bool enabled);

    Ref<Object> carrier_;
    bool detonated_ = false;
    /// The local carrier's body went without a death, and the drop has been sent.
    bool dropSent_ = false;
};

/// A place where the bomb can be planted.
class kx_DemolitionBombZone : public kx_MonoBehaviour {
public:
    static void Describe(engine::Type<kx_DemolitionBombZone>& type);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    std::string ZoneName = "A";

private:
    bool localIn_ = false;
};

/// The planted bomb's light and beep, which quicken towards the detonation.
class kx_DemolitionBombEffects : public kx_MonoBehaviour {
public:
    static void Describe(engine::Type<kx_DemolitionBombEffects>& type);

    float sequenceRate = 2.0f;
    float maxLightIntensity = 4.0f;
    Ref<engine::Light> redLight;
    AssetRef<engine::AudioClip> countSound;
    Ref<engine::AudioSource> aSource;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine Pulse();
};

/// A hand-held detonator that only the local player sees: it fills a bar while F is held inside a zone.
class kx_BombDetonator : public kx_MonoBehaviour {
public:
    static void Describe(engine::Type<kx_BombDetonator>& type);

    float PlantTime = 7.0f;
    std::string PlantingAnimation = "Planting";
    Ref<engine::Animator> HandAnim;
    Ref<Object> inZoneText;
    Ref<Object> ProgressUI;
    Ref<engine::Image> BarImg;
    bool isInZone = false;
    bool isPlanted = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnZone(bool enter);
    void OnLocalDeath() { OnZone(false); }
    Routine Plant();
};
