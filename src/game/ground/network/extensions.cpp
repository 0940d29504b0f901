/*
 * Gives the match code typed access to the properties of players and rooms, together with lookups
 * in the game settings and the saved player class. Scores are changed by sending an amount to add,
 * never a new total. Enums travel as their names and are parsed on reading, with a fallback for a
 * name that is absent or unknown.
 */
#include "game/ground/network/extensions.h"

#include "engine/platform/preferences.h"
#include "engine/ui/rich_text.h"
#include "game/ground/tags.h"
#include "game/ground/utility/utility_helper.h"

namespace {

/// Null for a team without a score.
const char* ScoreKeyOf(Team team) {
    // The one place that ties a team to its score property; GetRoomScore and SetTeamScore both
    // depend on the null for other teams.
    if (team == Team::Team1) return RoomKeys::Team1Score;
    return team == Team::Team2 ? RoomKeys::Team2Score : nullptr;
}

std::string PlayerClassKey() {
    // The product name is part of the key, so changing it makes the saved class unreachable.
    return engine::Format("{0}.playerclass", PropertiesKeys::ProductName);
}

// The parameters are taken by value because the routine outlives the call: they must still exist
// when it resumes after the wait.
Routine CallAfter(float seconds, std::function<void()> callback) {
    co_await engine::Seconds(seconds);
    // Calling an empty std::function would throw.
    if (callback) callback();
}

}  // namespace

int kx_Extensions::GetPlayerScore(const online::Player& player) {
    return player.Properties().Get<int>(PlayerKeys::Score);
}

int kx_Extensions::GetKills(const online::Player& player) {
    return player.Properties().Get<int>(PlayerKeys::Kills);
}

int kx_Extensions::GetDeaths(const online::Player& player) {
    return player.Properties().Get<int>(PlayerKeys::Deaths);
}

void kx_Extensions::PostScore(const online::Player& player, int scoreToAdd) {
    // Sends the amount, not a sum computed here, so that two clients adding at the same time both
    // count.
    player.AddToProperty(PlayerKeys::Score, scoreToAdd);
}

void kx_Extensions::PostKill(const online::Player& player, int kills) {
    player.AddToProperty(PlayerKeys::Kills, kills);
}

void kx_Extensions::PostDeaths(const online::Player& player, int deaths) {
    player.AddToProperty(PlayerKeys::Deaths, deaths);
}

int kx_Extensions::GetRoomScore(const online::Room& room, Team team) {
    const char* key = ScoreKeyOf(team);
    return key ? room.Properties().Get<int>(key) : 0;
}

void kx_Extensions::SetTeamScore(const online::Room& room, Team team, int scoreToAdd) {
    // Adds to the score rather than setting it: 5 on a score of 20 gives 25. A team without a
    // score is ignored.
    if (const char* key = ScoreKeyOf(team)) room.AddToProperty(key, scoreToAdd);
}

Team kx_Extensions::GetPlayerTeam(const online::Player& player) {
    // A player who has not been given a team yet reads as None.
    return engine::ParseEnum<Team>(player.Properties().Get(PlayerKeys::Team, "")).value_or(Team::None);
}

void kx_Extensions::SetPlayerTeam(const online::Player& player, Team team) {
    // Stored as the enumerator's name, which GetPlayerTeam parses; renaming an enumerator changes
    // what clients exchange.
    player.SetProperty(PlayerKeys::Team, engine::EnumName(team));
}

List<online::Player> kx_Extensions::GetPlayersInTeam(const std::vector<online::Player>& players, Team team) {
    // Works on a copy, so the caller's list keeps all its players.
    List<online::Player> members = players;
    members.RemoveAll([&](const online::Player& player) { return GetPlayerTeam(player) != team; });
    return members;
}

Team kx_Extensions::OppsositeTeam(Team team) {
    if (team == Team::Team1) return Team::Team2;
    return team == Team::Team2 ? Team::Team1 : Team::All;
}

std::string kx_Extensions::GetTeamName(Team team) {
    if (team == Team::Team1) return kx_GameData::Instance()->Team1Name;
    return team == Team::Team2 ? kx_GameData::Instance()->Team2Name : "Solo";
}

Color kx_Extensions::GetTeamColor(Team team, float alpha) {
    Color color = engine::Colors::White;
    if (team == Team::Team1) color = kx_GameData::Instance()->Team1Color;
    if (team == Team::Team2) color = kx_GameData::Instance()->Team2Color;
    // An alpha of 0, the default, keeps the configured one, so a fully transparent colour cannot
    // be requested this way.
    return alpha > 0.0f ? color.WithAlpha(alpha) : color;
}

kx_GameData::GameModesEnabled* kx_Extensions::GetModeInfo(GameMode mode) {
    // Points into the settings' own list: a change made through it affects everyone, and it must
    // not be kept across changes to that list.
    return kx_GameData::Instance()->gameModes.Find([&](const auto& offered) { return offered.gameMode == mode; });
}

std::string kx_Extensions::GetName(GameMode mode) {
    const auto* info = GetModeInfo(mode);
    // A mode missing from the settings still gets a readable name, with the enumerator in it.
    return info ? info->ModeName : "Not define: " + engine::EnumName(mode);
}

GameMode kx_Extensions::GetGameMode(const online::RoomInfo& room) {
    return engine::ParseEnum<GameMode>(room.properties.Get(RoomKeys::Mode, "")).value_or(GameMode::FFA);
}

bool kx_Extensions::IsServerModeMaster() {
    // The room is asked only when this client is the master, as the second check is skipped
    // otherwise.
    return online::Network::IsMasterClient() &&
           online::Network::CurrentRoom().Properties().Get(RoomKeys::ServerMode, false);
}

std::string kx_Extensions::NickNameAndRole(const online::Player& player) {
    const std::string role = player.Properties().Get(PlayerKeys::UserRole, "");
    // Escaped, so that markup in a nickname appears as typed instead of styling the text.
    const std::string name = engine::EscapeRichText(player.NickName());
    // The role comes first in bold: the name "Sam" with the role "Guest" reads "Guest Sam".
    return role.empty() ? name : engine::Format("<b>{1}</b> {0}", name, role);
}

void kx_Extensions::SavePlayerClass(PlayerClass playerClass) {
    // Saves the enumerator's number, so renumbering PlayerClass would change what existing saves
    // mean.
    engine::Preferences::SetInt(PlayerClassKey(), static_cast<int>(playerClass));
}

PlayerClass kx_Extensions::GetSavePlayerClass() {
    // The level rule counts positions in this list, not enumerator values: a rule of 2 means
    // Support. Reordering the list changes the meaning of existing rules.
    static const List<PlayerClass> ruleOrder = {PlayerClass::Assault, PlayerClass::Engineer, PlayerClass::Support,
                                                PlayerClass::Recon};
    const SettingsValue* rule = kx_UtilityHelper::GetCustomValueFor(PropertiesKeys::EditorGameSettings::PlayerLoadout);
    // A rule outside the list is ignored, and the saved class applies.
    if (rule && ruleOrder.HasIndex(rule->DefaultInt)) return ruleOrder[rule->DefaultInt];

    const auto stored = static_cast<PlayerClass>(engine::Preferences::GetInt(PlayerClassKey()));
    // The saved number may match no class, so it counts only when the list contains it; otherwise
    // the result is Assault.
    return ruleOrder.Contains(stored) ? stored : PlayerClass::Assault;
}

void kx_Extensions::InvokeAfter(engine::Component& owner, float time, std::function<void()> callback) {
    owner.StartRoutine(CallAfter(time, std::move(callback)));
}

bool kx_Extensions::isLocalPlayerCollider(const engine::Component& collider) {
    return collider.Self().HasTag(Tags::LocalPlayer);
}
