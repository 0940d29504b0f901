/*
 * Joins the operator catalogue with the choices kept in preferences, to settle which operator a
 * player wears. Loading first drops list entries that index nothing in `AllPlayers`, so later code
 * can use the team lists as indexes without checking. A choice is stored per team as a place in
 * `AllPlayers`. Writing stores it as given and raises `OnChoiceChanged`, while reading checks it
 * against the catalogue and falls back to a default.
 */
#include "game/match/operators/player_selector_data.h"

#include "engine/platform/preferences.h"
#include "engine/ui/sprite.h"

using engine::Preferences;

namespace KRTA::PlayerSelector {
namespace {

// The enum value's name is part of the key, so renaming a `Team` value orphans the choices stored
// under the old name.
std::string KeyOf(Team team) {
    return kx_PlayerSelectorData::OPERATORS_KEY + engine::EnumName(team);
}

}  // namespace

void kx_PlayerSelectorInfo::Describe(engine::Type<kx_PlayerSelectorInfo>& type) {
    type.Field("Name", &kx_PlayerSelectorInfo::Name)
        .Field("Price", &kx_PlayerSelectorInfo::Price)
        .Field("Preview", &kx_PlayerSelectorInfo::Preview)
        .Field("Prefab", &kx_PlayerSelectorInfo::Prefab, engine::Required)
        .Field("ID", &kx_PlayerSelectorInfo::ID, engine::Transient)
        .Field("team", &kx_PlayerSelectorInfo::team, engine::Transient);
}

// Relies on the marks that `GetPlayerList` writes, so it answers for the side whose list last
// handed out this entry.
bool kx_PlayerSelectorInfo::isEquipedOne() const {
    return kx_PlayerSelectorData::GetTeamOperatorID(team) == ID;
}

void kx_PlayerSelectorData::Describe(engine::Type<kx_PlayerSelectorData>& type) {
    type.Field("AllPlayers", &kx_PlayerSelectorData::AllPlayers)
        .Field("Team1Players", &kx_PlayerSelectorData::Team1Players)
        .Field("Team2Players", &kx_PlayerSelectorData::Team2Players)
        .Field("FFAPlayers", &kx_PlayerSelectorData::FFAPlayers)
        .Field("PlayerSelectorMode", &kx_PlayerSelectorData::PlayerSelectorMode);
}

AssetRef<kx_PlayerSelectorData> kx_PlayerSelectorData::Instance() {
    return engine::LoadAsset<kx_PlayerSelectorData>("PlayerSelector");
}

void kx_PlayerSelectorData::OnLoaded() {
    if (AllPlayers.empty()) return Log::Error("The operator catalogue lists no operator.");
    for (List<int>* list : {&Team1Players, &Team2Players, &FFAPlayers}) {
        // With five operators the ids 0 to 4 stay, and a 5 is logged and removed.
        std::erase_if(*list, [this](int id) {
            if (AllPlayers.HasIndex(id)) return false;
            Log::Warning("The operator catalogue lists operator {}, which it does not have.", id);
            return true;
        });
    }
    // An ID is just the position, so reordering `AllPlayers` changes which operator a stored
    // choice means.
    for (int id = 0; id < AllPlayers.Count(); ++id) AllPlayers[id].ID = id;
}

const List<int>& kx_PlayerSelectorData::ListOf(Team team) const {
    switch (team) {
        case Team::Team1:
            return Team1Players;
        case Team::Team2:
            return Team2Players;
        default:
            return FFAPlayers;
    }
}

kx_PlayerSelectorInfo& kx_PlayerSelectorData::GetPlayer(Team team, int id) {
    const List<int>& list = ListOf(team);
    // Here `id` is a place in the team's list, not in `AllPlayers`: with a list of 4 and 6, an
    // `id` of 1 gives operator 6.
    return GetPlayerByIndex(list.HasIndex(id) ? list[id] : 0);
}

kx_PlayerSelectorInfo& kx_PlayerSelectorData::GetPlayerByIndex(int id) {
    if (AllPlayers.HasIndex(id)) return AllPlayers[id];
    Log::Warning("There is no operator {}; the first is used.", id);
    return AllPlayers[0];
}

List<kx_PlayerSelectorInfo*> kx_PlayerSelectorData::GetPlayerList(Team team) {
    List<kx_PlayerSelectorInfo*> players;
    for (const int id : team == Team::Team1 ? Team1Players : Team2Players) {
        kx_PlayerSelectorInfo& info = AllPlayers[id];
        // The marks go into the catalogue's own entries, not into copies. An operator listed for
        // both sides therefore carries the team of the list built last.
        info.ID = id;
        info.team = team;
        players.Add(&info);
    }
    return players;
}

// Names must match exactly, the first of several equal names wins, and -1 means that none matched.
int kx_PlayerSelectorData::GetPlayerID(std::string_view name) const {
    const auto entry = std::ranges::find(AllPlayers, name, &kx_PlayerSelectorInfo::Name);
    return entry == AllPlayers.end() ? -1 : static_cast<int>(entry - AllPlayers.begin());
}

List<std::string> kx_PlayerSelectorData::AllPlayerStringList() const {
    List<std::string> names;
    for (const kx_PlayerSelectorInfo& info : AllPlayers) names.Add(info.Name);
    return names;
}

int kx_PlayerSelectorData::GetTeamOperatorID(Team team) {
    const auto catalogue = Instance();
    const List<int>& list = team == Team::Team2 ? catalogue->Team2Players : catalogue->Team1Players;
    // Serves both as the default when nothing is stored and as the replacement for an unusable
    // choice: with a list of 2 and 5, a stored 7 gives 2.
    const int first = list.empty() ? 0 : list[0];
    const int stored = Preferences::GetInt(KeyOf(team), first);
    // Stored by an older catalogue, or by hand: the team would wear another side's soldier, or nothing.
    const bool usable = list.empty() ? catalogue->AllPlayers.HasIndex(stored) : list.Contains(stored);
    return usable ? stored : first;
}

// `operatorID` is a place in `AllPlayers`. It is stored before the event is raised, so a listener
// that reads the choice back gets the new one.
void kx_PlayerSelectorData::SetTeamOperator(int operatorID, Team team) {
    Preferences::SetInt(KeyOf(team), operatorID);
    OnChoiceChanged();
}

kx_PlayerSelectorInfo& kx_PlayerSelectorData::GetSelectedPlayerFromTeam(Team team) {
    const Team side = team == Team::Team1 || team == Team::Team2 ? team : GetFavoriteTeam();
    return GetPlayerByIndex(GetTeamOperatorID(side));
}

Team kx_PlayerSelectorData::GetFavoriteTeam() {
    const int team = Preferences::GetInt(FAV_TEAM_KEY, static_cast<int>(Team::Team1));
    // Any stored number other than Team2's counts as Team1, so callers get one of the two sides.
    return team == static_cast<int>(Team::Team2) ? Team::Team2 : Team::Team1;
}

void kx_PlayerSelectorData::SetFavoriteTeam(Team team) {
    Preferences::SetInt(FAV_TEAM_KEY, static_cast<int>(team));
    OnChoiceChanged();
}

REGISTER_ASSET(kx_PlayerSelectorData);

}  // namespace KRTA::PlayerSelector
