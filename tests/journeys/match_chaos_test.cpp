/*
 * Four clients press random keys in one room for 240 turns of 0.3 seconds, and then each must
 * still be able to join a team, spawn and find his row on the scoreboard. Halfway through, one
 * client quits and a newcomer takes over his slot in the list, so both the random phase and the
 * final check run on whoever is in the room at that time.
 */
#include "tests/journeys/harness/match.h"

namespace journey {
namespace {

// The harness fails it if any game logs an error or dies.
TEST(MatchChaos, PlayersWhoPressAnythingThroughSeveralRoundsCauseNoError) {
    constexpr int Turns = 240;
    // Mouse0 stands in the list three times, so 3 draws in 19 pick it.
    const engine::List<std::string> keys = {"W",      "A",      "S",      "D",      "Space",  "C",      "LeftShift",
                                            "R",      "G",      "V",      "Tab",    "Alpha1", "Alpha2", "Alpha3",
                                            "Alpha4", "Mouse1", "Mouse0", "Mouse0", "Mouse0"};
    const engine::List<std::string> classes = {"Assault", "Engineer", "Support", "Recon"};
    engine::RandomGenerator random(4);
    Journey room;
    engine::List<Client*> players;
    for (const char* name : {"Alpha", "Bravo", "Charlie", "Dingo"})
        players.Add(&room.Join(name, "", {{"rTr", 40}, {"rFf", true}}));

    for (int turn = 0; turn < Turns; ++turn) {
        if (turn == Turns / 2) {
            // Turn 120 comes after 36 seconds of play. The slot is pointed at Echo at once, so
            // nothing below touches the client that quit.
            players[0]->Quit();
            players[0] = &room.Join("Echo", "");
        }
        for (int index = 0; index < players.Count(); ++index) {
            Client &player = *players[index], &other = *players[(index + 1) % players.Count()];
            if (!player.IsSpawned()) {
                // The indexing relies on Range leaving out its upper bound: with four classes it
                // may give 0 to 3.
                player.Try("click", {{"object", "JoinClasses/" + classes[random.Range(0, classes.Count())]}});
                player.Try("click", {{"object", index % 2 ? "JoinTeam1" : "JoinTeam2"}});
            } else if (other.IsSpawned() && random.Range(0, 8) == 0) {
                const Vector3 target = other.Position();
                player.Try("place", {{"position", target + Vector3(3, 0.5f, 0)}});
                player.Try("look", {{"at", target}});
            }
            // A key stays down over later turns until a draw releases it, so several can be held
            // together.
            player.SetKey(keys[random.Range(0, keys.Count())], random.Range(0, 2) == 0);
        }
        room.Wait(0.3);
    }

    for (Client* player : players) {
        // Keys may still be down from the last turns.
        for (const std::string& key : keys) player->SetKey(key, false);
        // The click is repeated on each poll, and the scoreboard is read only once he is spawned.
        const auto playsAgain = [&] {
            player->Try("click", {{"object", "JoinTeam1"}});
            return player->IsSpawned() && ScoreboardRow(room, *player, player->Name()).kills >= 0;
        };
        EXPECT_TRUE(room.WaitUntil(playsAgain, 20)) << player->Name() << " is stuck";
    }
}

}  // namespace
}  // namespace journey
