#pragma once

#include "tests/journeys/harness/journey.h"

// What journeys inside a match share.
namespace journey {

/// Room properties for the flat, empty test map. Its flags stand at z = -30 (Team1) and z = 30 (Team2).
Fields ProvingGround(const Fields& more = {});
/// Where a player's middle is when he stands at that spot of level ground.
Vector3 Standing(float x, float z);

/// How far he stands from the nearest spawn point of that team ("All" for free-for-all).
float DistanceToNearestSpawn(Client& player, const std::string& team);

/// Makes the empty scene "Exit" the one that he goes to on leaving or losing a match.
void LeaveToEmptyScene(Client& player);

/// Leaves the match through its menu and confirms, as a player does.
void LeaveMatch(Client& player);

/// Waits until the start countdown is over on his screen.
bool WaitForClock(Journey& room, Client& player);
/// The seconds that his clock shows; -1 when he sees none.
int ShownClock(Client& player);
/// The text of the visible label on the object of that name.
std::string LabelOf(Client& player, const std::string& objectName);

/// Waits until both can be hurt, puts the shooter a few metres from the victim, and fires at his chest until he is
/// dead. The map must be free around the victim.
testing::AssertionResult ShootDead(Journey& room, Client& shooter, Client& victim);

struct ScoreRow {
    int kills = -1, deaths = -1, score = -1;
    bool operator==(const ScoreRow&) const = default;
};
std::ostream& operator<<(std::ostream& stream, const ScoreRow& row);
/// Opens the viewer's scoreboard and reads the row of that name; all -1 when there is none.
ScoreRow ScoreboardRow(Journey& room, Client& viewer, const std::string& name);

}  // namespace journey
