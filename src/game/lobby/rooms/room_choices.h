#pragma once

#include "game/ground/network/room_properties.h"
#include "game/ground/settings/game_data.h"

/// Where the two menus' rules for rooms differ. Each menu keeps one of these, so that the logic is written once.
struct RoomRules {
    /// `r_Time` is an index into `RoomTime`; otherwise it holds minutes.
    bool timeIsIndex = false;
    /// `CurrentGameGoal` is an index into the mode's goals; otherwise it is the goal itself, 0 for the mode's first.
    bool goalIsIndex = false;
    /// The create-room panel's ping limit; 0 writes the one chosen with the ping arrows.
    int panelMaxPing = 0;
    /// The panel's rounds and friendly-fire toggles reach the room; otherwise it plays rounds without team hits.
    bool panelTakesToggles = false;
    RoundStyle autoMatchStyle = RoundStyle::Rounds;
    int officialMaxPing = 0;
    /// Rooms carry the package of a shared level ("mId"), which a join fetches first.
    bool sharedLevels = false;
    /// The pop-up that turns a player away whose ping is at or above the room's limit.
    const char* pingPopUp = "";
    /// To black before a join; 0 for none.
    float joinFadeSeconds = 0.0f;
};

/// The game's own menu.
inline constexpr RoomRules GameMenuRooms{
    .panelMaxPing = 1000, .officialMaxPing = 9999, .sharedLevels = true, .pingPopUp = "pingtoohigh"};
/// The framework's plain menu.
inline constexpr RoomRules PlainMenuRooms{.timeIsIndex = true,
                                          .goalIsIndex = true,
                                          .panelTakesToggles = true,
                                          .autoMatchStyle = RoundStyle::OneMatch,
                                          .officialMaxPing = 200,
                                          .pingPopUp = "max room ping",
                                          .joinFadeSeconds = 1.0f};

/// The choices for a new room that both menus' controllers keep, and the rooms made from them: the create-room
/// panel's, the auto-match's and the always-on room of a server account.
class RoomChoices {
public:
    explicit RoomChoices(const RoomRules& rules) : roomRules(rules) {}
    virtual ~RoomChoices() = default;

    /// The settings asset's enabled modes; the chosen one stays in range.
    void SetUpGameModes();
    /// Assumes that a mode is enabled.
    kx_GameData::GameModesEnabled& GetSelectedGameMode() { return GameModes[CurrentGameMode]; }
    /// 0 when the mode has no goals.
    int GetSelectedRoomGoal();
    /// "100 Kills", or the goal's name alone for a goal of 0 or below; empty without modes.
    std::string GetSelectedGoalFullName();
    /// Seconds.
    int SelectedRoundTime() const;

    /// The panel's room on `map`, without its password, bots and the game menu's own options.
    RoomProperties PanelRoom(const kx_GameData::SceneInfo& map);
    /// A room of random settings; false without a map or a mode. `name` gets the room's name.
    bool AutoMatchRoom(std::string_view nickName, RoomProperties& room, std::string& name);
    /// What the room is created with: the plain menu's rooms carry no package.
    wire::RoomOptions OptionsOf(const RoomProperties& room) const;
    wire::RoomOptions AutoMatchOptions(const RoomProperties& room) const;

    const RoomRules& Rules() const { return roomRules; }

    List<int> maxPlayers = {6, 8, 2, 4};
    int players = 0;
    /// Seconds.
    List<int> RoomTime = {300, 600, 900, 1200};
    /// See RoomRules::timeIsIndex.
    int r_Time = 0;
    /// See RoomRules::goalIsIndex.
    int CurrentGameGoal = 0;
    List<int> MaxPing = {100, 200, 500, 800};
    int CurrentMaxPing = 0;
    List<kx_GameData::GameModesEnabled> GameModes;
    int CurrentGameMode = 0;
    /// -1 when the panel names no map.
    int CurrentScene = 0;
    bool GamePerRounds = false;
    bool FriendlyFire = false;
    bool Autofire = false;

private:
    const RoomRules& roomRules;
};
