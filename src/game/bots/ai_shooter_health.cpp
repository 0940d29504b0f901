/*
 * Takes the damage done to a bot, turns the bot on its attacker and, at zero health, ends its life
 * and credits the kill. A hit box scales a hit and passes it to DoDamage, which filters out spared
 * team mates on the calling client and then sends RpcDoDamage to all. Every copy therefore
 * subtracts health for itself, and work that must happen once, such as scoring, is limited to the
 * master or to the killer's own client. RpcSync lets the master overwrite the health of the
 * copies.
 */
#include "game/bots/ai_shooter_health.h"

#include "engine/physics/collider.h"
#include "engine/ui/sprite.h"
#include "game/bots/ai_animation.h"
#include "game/bots/ai_manager.h"
#include "game/bots/ai_shooter_agent.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/network/extensions.h"
#include "game/ground/records/damage_data.h"
#include "game/ground/services/kill_credit.h"
#include "game/ground/services/kill_lines.h"
#include "game/ground/services/match_services.h"
#include "game/ground/utility/object_pooling.h"
#include "game/ground/utility/utility_helper.h"
#include "game/player/hud/crosshair.h"
#include "game/player/hud/temp_icon.h"

using online::Network;

namespace {

/// Starts a weapon name that stands for one of the kill feed's custom icons.
constexpr const char* IconPrefix = "cmd:";
// Starting and cancelling the burn both go by this name.
constexpr const char* BurnCall = "MakeDamageRepeting";
constexpr int ZombieHitBox = 5, ZombieWeaponID = 8;
/// An attacker must be this much nearer than its target to draw the bot off it.
constexpr float RevengeGain = 7.0f;
constexpr float DeathIconSeconds = 5.0f;
constexpr int DeathIconSize = 20;
constexpr float StandardHeadshotMultiplier = 2.0f;

Team LocalTeam() {
    return kx_Extensions::GetPlayerTeam(Network::LocalPlayer());
}

/// The id that shows this weapon in the kill feed.
int KillFeedID(const std::string& weaponName) {
    // A negative ID means that the weapon table does not know the name; it is then looked up as a
    // custom icon, without the prefix.
    const int id = kx_GameData::Instance()->GetWeaponID(weaponName);
    return id >= 0 ? id : kx_KillLines::Instance()->GetCustomGunID(engine::Replace(weaponName, IconPrefix, ""));
}

// Reverses KillFeedID for a gun ID: a custom icon gets its prefix back, and any other ID, or a
// missing kill feed, falls back to the weapon table.
std::string WeaponNameOf(int gunID) {
    const auto lines = kx_KillLines::Instance();
    const std::string* custom = lines ? lines->CustomIconName(gunID) : nullptr;
    return custom ? IconPrefix + *custom : kx_GameData::Instance()->GetWeapon(gunID).Name;
}

}  // namespace

REGISTER_COMPONENT(kx_AIShooterHealth);
REGISTER_COMPONENT(kx_AIHitBox);

// Damage may come from any client, because the one that scores the hit sends it; a health value is
// accepted from the master alone.
void kx_AIShooterHealth::Describe(engine::Type<kx_AIShooterHealth>& type) {
    type.Field("Health", &kx_AIShooterHealth::Health)
        .Field("DeathIcon", &kx_AIShooterHealth::DeathIcon)
        .Call("RpcDoDamage", &kx_AIShooterHealth::RpcDoDamage, online::From::Anyone)
        .Call("RpcSync", &kx_AIShooterHealth::RpcSync, online::From::Master);
}

void kx_AIShooterHealth::OnCreate() {
    Agent = GetComponent<kx_AIShooterAgent>();
}

// The team is checked here because RpcDoDamage does not carry it.
void kx_AIShooterHealth::DoDamage(int damage, const std::string& wn, Vector3 direction, int vi, bool fromBot, Team team,
                                  bool ishead, int hitBoxID) {
    if (Agent->isDeath() || IsSparedBy(team, fromBot)) return;
    View().Call("RpcDoDamage", online::Target::All, damage, wn, direction, vi, fromBot, ishead, hitBoxID);
}

void kx_AIShooterHealth::DoDamage(int damage, const std::string& wn, Vector3 direction, int vi, bool fromBot,
                                  Team team) {
    DoDamage(damage, wn, direction, vi, fromBot, team, false, 0);
}

// In TDM the bot's own team is spared whatever the friendly fire setting. In the other team modes
// only shots by bots are spared, and only while friendly fire is off.
bool kx_AIShooterHealth::IsSparedBy(Team team, bool fromBot) const {
    if (isOneTeamMode() || team != Agent->AITeam) return false;
    const bool friendlyFire = Network::CurrentRoom().Properties().Get(RoomKeys::FriendlyFire, false);
    return GetGameMode() == GameMode::TDM || (fromBot && !friendlyFire);
}

void kx_AIShooterHealth::DoZombieDamage(const DamageData& e) {
    DoDamage(e.Damage, "Zombie", e.Direction, e.ActorViewID, e.Cause == DamageCause::Bot, Team::None, e.isHeadShot,
             ZombieHitBox);
}

void kx_AIShooterHealth::DoRepetingDamage(int damage, int each, const DamageData& info) {
    // A new burn replaces the running one instead of adding to it.
    CancelRepetingDamage();
    // The first tick comes without delay, and an interval below 1 is raised to 1 second. Each tick
    // goes through DoDamage and is charged to this client's local player.
    InvokeRepeating(BurnCall, 0.0f, static_cast<float>(std::max(each, 1)), [this, damage, from = info.Direction] {
        DoDamage(damage, "[Burn]", from, kx_MatchServices::LocalPlayerViewID, false, LocalTeam());
    });
}

void kx_AIShooterHealth::CancelRepetingDamage() {
    CancelInvoke(BurnCall);
}

void kx_AIShooterHealth::DestroyBot() {
    View().Call("BotDestroyRpc", online::Target::AllBuffered, wire::Table{{"instant", true}});
}

void kx_AIShooterHealth::RpcSync(int _health) {
    Health = _health;
    // A copy that learns of the death from its health alone lets the body fall, with no kill
    // credited.
    if (Health <= 0) Agent->Fall(Self().Position(), false);
}

void kx_AIShooterHealth::RpcDoDamage(int damage, std::string weaponName, Vector3 direction, int viewID, bool fromBot,
                                     bool ishead, int hitBoxID) {
    // Hits that arrive after the death are dropped, so a kill is not credited twice; negative
    // damage would add health.
    if (Agent->isDeath() || damage < 0) return;
    Health -= damage;
    // A different attacker ends the hunt for the bot's own choice of target; TurnOnAttacker may
    // start it again below.
    if (std::exchange(LastActorEnemy, viewID) != viewID) Agent->personal = false;
    lastHitBoxHitted = Agent->AIAnim->HitBoxes.HasIndex(hitBoxID) ? hitBoxID : 0;

    // Follows the subtraction, because OnGetHit compares the new health with half: a hit from 60
    // to 50 already counts.
    if (Network::IsMasterClient()) Agent->OnGetHit(direction);
    const auto crosshair = kx_UCrosshair::Instance();
    if (crosshair && viewID == kx_MatchServices::LocalPlayerViewID) crosshair->OnHit();

    if (Health <= 0) return Die(viewID, fromBot, ishead, weaponName, direction);
    TurnOnAttacker(viewID);
    Agent->AIAnim->OnGetHit();
}

void kx_AIShooterHealth::TurnOnAttacker(int viewID) {
    const Ref<Object> attacker = kx_MatchServices::Instance()->FindActor(viewID);
    if (!kx_AIShooterAgent::IsLiving(attacker) || attacker == &Self()) return;
    const float distance = engine::Distance(Self().Position(), attacker->Position());
    // With a target at 20, an attacker at 13 gains exactly 7 and is ignored, while one at 12 draws
    // the bot. Without a target any living attacker other than the bot itself is taken.
    if (Agent->m_Target && Agent->TargetDistance() - distance <= RevengeGain) return;
    Agent->m_Target = attacker;
    Agent->personal = true;
}

void kx_AIShooterHealth::Die(int viewID, bool fromBot, bool ishead, const std::string& weaponName,
                             const Vector3& direction) {
    // Marks the bot as dead before anything is credited, so that further damage is refused from
    // here on.
    Agent->OnDeath();
    CancelRepetingDamage();
    // Every client gets here, so a player's kill is scored on that player's client and a bot's
    // kill on the master.
    if (!fromBot && viewID == kx_MatchServices::LocalPlayerViewID) ScoreForLocalPlayer(ishead, weaponName);
    if (fromBot && Network::IsMasterClient()) ScoreForBot(viewID, ishead, weaponName);

    kx_EventHandler::DispatchRemotePlayerDeath(Agent->BuildPlayer(false));
    if (Network::IsMasterClient()) {
        Agent->AIManager->SetBotDeath(Agent->AIName);
        if (Agent->isTeamMate()) ShowDeathIcon();
        Agent->AIManager->OnBotDeath(Agent);
    }
    wire::Table fall{{"direction", direction}};
    // Goes by the name alone: any weapon with this word in it makes the fall an explosion.
    if (engine::Contains(weaponName, "Grenade")) fall.Set("explosion", true);
    View().Call("BotDestroyRpc", online::Target::All, fall);
}

void kx_AIShooterHealth::ScoreForLocalPlayer(bool ishead, const std::string& weaponName) {
    CreditKill({.Killer = LocalName(),
                .KillerTeam = LocalTeam(),
                .Killed = Agent->AIName,
                .FeedGunID = KillFeedID(weaponName),
                .KillMethod = engine::Replace(weaponName, IconPrefix, ""),
                .HeadShot = ishead});
}

void kx_AIShooterHealth::ScoreForBot(int viewID, bool ishead, const std::string& weaponName) {
    const Ref<Object> attacker = FindPlayerRoot(viewID);
    const Ref<kx_AIShooterAgent> killer = attacker ? attacker->GetComponent<kx_AIShooterAgent>() : nullptr;
    // The killer may have left the scene by now; the kill then counts for nobody.
    if (!killer) return Log::Info("Bot can't be found");
    // A bot that killed itself earns nothing.
    if (killer == Agent) return;
    const int weaponID = KillFeedID(weaponName);
    // A zombie's bite posts no line.
    CreditKill({.Killer = killer->AIName,
                .KillerTeam = killer->AITeam,
                .ByBot = true,
                .Killed = Agent->AIName,
                .FeedGunID = weaponID != ZombieWeaponID ? std::optional(weaponID) : std::nullopt,
                .HeadShot = ishead});
    killer->KillTheTarget();
}

void kx_AIShooterHealth::ShowDeathIcon() {
    const auto marker = kx_ObjectPooling::Instance()->Instantiate("deathicon", Self().Position(), Self().Rotation());
    if (marker) marker->GetComponent<kx_TempIcon>()->SetTempIcon(DeathIcon, DeathIconSeconds, DeathIconSize);
}

void kx_AIHitBox::Describe(engine::Type<kx_AIHitBox>& type) {
    type.Field("AI", &kx_AIHitBox::AI)
        .Field("m_Collider", &kx_AIHitBox::m_Collider)
        .Field("isHead", &kx_AIHitBox::isHead)
        .Field("ID", &kx_AIHitBox::ID)
        .Field("HeadshotMultiplier", &kx_AIHitBox::HeadshotMultiplier)
        .MainField("ID");
}

void kx_AIHitBox::OnCreate() {
    if (!AI) AI = GetComponentInParent<kx_AIShooterHealth>();
    if (!m_Collider) m_Collider = GetComponent<engine::Collider>();
    // A multiplier of zero or more is kept; a negative one is replaced by the game's setting.
    if (HeadshotMultiplier >= 0.0f) return;
    const SettingsValue* rule =
        kx_UtilityHelper::GetCustomValueFor(PropertiesKeys::EditorGameSettings::HeadshotMultiplier);
    // Without a rule the factor is 2, a rule of 3 gives 3, and a rule of 0 or less gives 1.
    HeadshotMultiplier = !rule ? StandardHeadshotMultiplier : rule->DefaultFloat > 0.0f ? rule->DefaultFloat : 1.0f;
}

void kx_AIHitBox::DoDamage(int damage, const std::string& wn, Vector3 direction, int viewID, bool fromBot, Team team) {
    if (!AI) return;
    // Rounded down but never below 1: with a multiplier of 2.5, a head hit of 30 deals 60, and
    // with 0.5 it still deals 30.
    const int factor = isHead ? std::max(engine::FloorToInt(HeadshotMultiplier), 1) : 1;
    // In floats, because a level may ask for any factor.
    const int dealt = engine::RoundToInt(static_cast<float>(damage) * static_cast<float>(factor));
    AI->DoDamage(dealt, wn, direction, viewID, fromBot, team, isHead, ID);
}

// Damage without an actor counts as not done by a bot and belongs to no team.
void kx_AIHitBox::ReceiveDamage(const DamageData& damageData) {
    const KRTAPlayerPtr& attacker = damageData.KRTAActor;
    DoDamage(damageData.Damage, WeaponNameOf(damageData.GunID), damageData.Direction, damageData.ActorViewID,
             attacker && !attacker->isRealPlayer, attacker ? attacker->Team : Team::None);
}
