/*
 * Combines client commands into the steps that tests of a match need: choosing the map, leaving,
 * reading the clock and scoreboard, and killing a player. State is read from the game's components
 * or its visible texts, so a missing object throws through Client::One. Functions that take the
 * journey let time pass for every game in it.
 */
#include "tests/journeys/harness/match.h"

#include <regex>

namespace journey {

Fields ProvingGround(const Fields& more) {
    return Fields{{"rLn", "ProvingGround"}, {"rCsn", "Proving Ground"}} + more;
}

// Holds for ground at height 0, where the middle of the body is 1.05 above it.
Vector3 Standing(float x, float z) {
    constexpr float HalfHeight = 1.05f;
    return {x, HalfHeight, z};
}

float DistanceToNearestSpawn(Client& player, const std::string& team) {
    // Stays infinite when the team has no spawn point, so a check for "near" fails then.
    float nearest = engine::Infinity;
    for (const SceneObject& point : player.All("kx_SpawnPoint")) {
        if (point.Get<std::string>("m_Team") != team) continue;
        nearest = std::min(nearest, engine::Distance(point.position, player.Position()));
    }
    return nearest;
}

void LeaveToEmptyScene(Client& player) {
    for (const char* field : {"MainMenuScene", "OfflineMainMenuScene", "OnDisconnectScene"}) {
        player.Do("set", {{"asset", "GameData"}, {"field", field}, {"value", "Exit"}});
    }
}

// Each Click waits for its widget, so the menu and the confirmation get time to open.
void LeaveMatch(Client& player) {
    player.Press("Escape");
    player.Click("Leave match");
    player.Click("Leave");
}

// The time manager must already be in the scene, because One throws out of the wait without it.
bool WaitForClock(Journey& room, Client& player) {
    constexpr double Patience = 20;
    return room.WaitUntil(
        [&] {
            const SceneObject timer = player.One("kx_MatchTimeManager");
            return timer.Get<std::string>("TimeState") == "Started" && timer.Get<float>("CurrentTime") > 0;
        },
        Patience);
}

int ShownClock(Client& player) {
    static const std::regex clock(R"((\d\d):(\d\d))");
    for (const std::string& text : player.Texts()) {
        std::smatch parts;
        // The whole text must be the clock: "02:35" gives 2 * 60 + 35 = 155, while "02:35 left" is
        // passed over.
        if (std::regex_match(text, parts, clock)) return std::stoi(parts[1]) * 60 + std::stoi(parts[2]);
    }
    return -1;
}

std::string LabelOf(Client& player, const std::string& objectName) {
    return player.One("Text", {{"object", objectName}}).Get<std::string>("text");
}

testing::AssertionResult ShootDead(Journey& room, Client& shooter, Client& victim) {
    constexpr double RespawnPatience = 12, ProtectionSeconds = 5.5, FirePatience = 2.5;
    constexpr int MostBursts = 4;
    if (!room.WaitUntil([&] { return shooter.IsSpawned() && victim.IsSpawned(); }, RespawnPatience)) {
        return testing::AssertionFailure() << "they are not both alive";
    }
    // Being spawned isn't enough, as a fresh player is protected for a while. The wait starts once
    // both are alive, so it covers whichever spawned last.
    room.Wait(ProtectionSeconds);
    // The shooter stands 4 along x from the victim and is turned back towards him: a victim at x =
    // 10 puts him at x = 14.
    shooter.Place(victim.Position() + Vector3(4, 0, 0), -90);
    for (int burst = 0; burst < MostBursts; ++burst) {
        // Aims anew for each burst, at where the victim is now. Four bursts of up to 2.5 s give at
        // most about 10 s of fire.
        shooter.Face(victim);
        if (shooter.HoldUntil(
                "Mouse0", [&] { return !victim.IsSpawned(); }, FirePatience)) {
            room.Wait(0.2);
            return testing::AssertionSuccess();
        }
    }
    return testing::AssertionFailure() << victim.Name() << " survived";
}

std::ostream& operator<<(std::ostream& stream, const ScoreRow& row) {
    return stream << row.kills << " kills, " << row.deaths << " deaths, " << row.score << " points";
}

ScoreRow ScoreboardRow(Journey& room, Client& viewer, const std::string& name) {
    // The board is read while Tab is held, so the key may go up only after the last row.
    viewer.SetKey("Tab", true);
    room.Wait(0.2);
    ScoreRow found;
    for (const SceneObject& row : viewer.All("kx_PlayerScoreboardUI", {{"active", true}})) {
        const auto cell = [&](const char* field) {
            // The row's field holds a path to its label, and only the last part names the object:
            // "Row/Kills" becomes "Kills". "under" then keeps the search within this row, since
            // other rows have labels of the same name.
            const std::string label = engine::Split(row.Get<std::string>(field), '/').back();
            return viewer.One("Text", {{"object", label}, {"under", row.name}}).Get<std::string>("text");
        };
        // The name is compared first, so the numbers of other rows are never parsed.
        if (cell("NameText") != name) continue;
        found = {std::stoi(cell("KillsText")), std::stoi(cell("DeathsText")), std::stoi(cell("ScoreText"))};
    }
    viewer.SetKey("Tab", false);
    room.Step(2);
    return found;
}

}  // namespace journey
