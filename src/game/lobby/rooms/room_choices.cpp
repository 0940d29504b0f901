/*
 * Turns a menu's stored choices into the properties and options of a new room. SetUpGameModes
 * comes first, since the goal, panel and auto-match code read the list that it fills. PanelRoom
 * builds a room from the choices, AutoMatchRoom mostly from random draws, and OptionsOf or
 * AutoMatchOptions converts the result. The RoomRules are held by reference, so they must outlive
 * the object.
 */
#include "game/lobby/rooms/room_choices.h"

#include "game/ground/network/property_keys.h"
#include "game/lobby/rooms/room_recipes.h"

namespace {

constexpr int SecondsPerMinute = 60;
constexpr int RoomNumberEnd = 9999;

// With four options, index 7 gives the last and -1 the first. The list must not be empty, or the
// upper bound would fall below the lower. The result refers into the list.
template <class T>
const T& Clamped(const List<T>& options, int index) {
    return options[std::clamp(index, 0, options.Count() - 1)];
}

}  // namespace

void RoomChoices::SetUpGameModes() {
    GameModes = RoomRecipes::EnabledModes();
    // An index of 5 becomes 2 when three modes are enabled. The inner max keeps the range valid
    // when there are none, and the index is then 0.
    CurrentGameMode = std::clamp(CurrentGameMode, 0, std::max(0, GameModes.Count() - 1));
}

int RoomChoices::GetSelectedRoomGoal() {
    if (GameModes.empty()) return roomRules.goalIsIndex ? 0 : CurrentGameGoal;
    const auto& goals = GetSelectedGameMode().GameGoalsOptions;
    // An index outside the goals gives 0 and is not clamped. With goals 50 and 100, index 1 gives
    // 100; in the other menu a stored 0 gives 50 and a stored 75 stays 75.
    if (roomRules.goalIsIndex) return goals.HasIndex(CurrentGameGoal) ? goals[CurrentGameGoal] : 0;
    if (CurrentGameGoal != 0) return CurrentGameGoal;
    return goals.empty() ? 0 : goals[0];
}

std::string RoomChoices::GetSelectedGoalFullName() {
    if (GameModes.empty()) return {};
    return RoomRecipes::GoalFullName(GetSelectedRoomGoal(), GetSelectedGameMode().GoalName);
}

int RoomChoices::SelectedRoundTime() const {
    // An r_Time of 2 means 900 seconds from the default list, or 120 seconds when it holds
    // minutes.
    return roomRules.timeIsIndex ? Clamped(RoomTime, r_Time) : r_Time * SecondsPerMinute;
}

RoomProperties RoomChoices::PanelRoom(const kx_GameData::SceneInfo& map) {
    const auto& mode = GetSelectedGameMode();
    RoomProperties room;
    room.time = SelectedRoundTime();
    room.gameMode = mode.gameMode;
    room.sceneName = map.RealSceneName;
    room.mapName = map.ShowName;
    room.autoTeamSelection = mode.AutoTeamSelection;
    room.goal = GetSelectedRoomGoal();
    // The condition groups as (no toggles or GamePerRounds), so one match is played only when the
    // toggles count and GamePerRounds is off.
    room.roundStyle = !roomRules.panelTakesToggles || GamePerRounds ? RoundStyle::Rounds : RoundStyle::OneMatch;
    room.friendlyFire = roomRules.panelTakesToggles && FriendlyFire;
    room.maxPing = roomRules.panelMaxPing > 0 ? roomRules.panelMaxPing : Clamped(MaxPing, CurrentMaxPing);
    room.autofire = Autofire;
    // The value -1 stands for no package, the same value that RoomJoin::PackageOf returns when the
    // key is absent.
    room.modId = roomRules.sharedLevels && map.CustomLevel ? map.ModId : -1;
    room.maxPlayers = Clamped(maxPlayers, players);
    return room;
}

// The draws go in one order, so that a seeded run makes the same room in both menus.
bool RoomChoices::AutoMatchRoom(std::string_view nickName, RoomProperties& room, std::string& name) {
    const auto data = kx_GameData::Instance();
    // Checked before the first draw, because the draws index these lists. On false, room and name
    // are left untouched.
    if (data->AllScenes.empty() || GameModes.empty()) return false;
    auto& random = engine::Random();
    const int number = random.Range(0, RoomNumberEnd);
    const auto& map = data->AllScenes[random.Range(0, data->AllScenes.Count())];
    const int size = maxPlayers[random.Range(0, maxPlayers.Count())];
    const int time = RoomTime[random.Range(0, RoomTime.Count())];
    const auto& mode = GameModes[random.Range(0, GameModes.Count())];
    const auto& goals = mode.GameGoalsOptions;
    const int goal = goals.empty() ? 0 : goals[random.Range(0, goals.Count())];

    room = {};
    room.time = time;
    room.gameMode = mode.gameMode;
    room.sceneName = map.RealSceneName;
    room.mapName = map.ShowName;
    room.roundStyle = roomRules.autoMatchStyle;
    room.autoTeamSelection = mode.AutoTeamSelection;
    room.goal = goal;
    // Not drawn: the ping limit follows the player's own choice even in a random room.
    room.maxPing = Clamped(MaxPing, CurrentMaxPing);
    room.withBots = RoomRecipes::TakesBots(mode.gameMode);
    room.autofire = true;
    room.maxPlayers = size;
    name = RoomRecipes::PublicRoomName(nickName, number);
    return true;
}

wire::RoomOptions RoomChoices::OptionsOf(const RoomProperties& room) const {
    wire::RoomOptions options = room.ToRoomOptions();
    if (!roomRules.sharedLevels) {
        // The key leaves both the properties and the list of lobby keys, so the two stay in step.
        options.properties.Remove(RoomKeys::ModId);
        std::erase(options.lobbyKeys, std::string(RoomKeys::ModId));
    }
    return options;
}

// A stranger's room does not tell who plays in it.
wire::RoomOptions RoomChoices::AutoMatchOptions(const RoomProperties& room) const {
    wire::RoomOptions options = OptionsOf(room);
    options.publishUserIds = false;
    return options;
}
