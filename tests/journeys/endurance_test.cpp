#include "tests/journeys/harness/match.h"

// The harness fails these if any game logs an error or dies.
namespace journey {
namespace {

using engine::List;

/// A shipped map: what a room that plays it sets, and the scene that it loads.
struct Map {
    const char* name;
    const char* scene;
    Fields properties;
};

void PrintTo(const Map& map, std::ostream* out) {
    *out << map.name;
}

const Map Harbour{"Harbour", "Map_v3", {}};
const Map Depot{"Depot", "Map_Depot", {{"rLn", "Map_Depot"}, {"rCsn", "Depot"}}};

class EveryMode : public testing::TestWithParam<std::tuple<std::string, Map>> {
protected:
    static std::string Mode() { return std::get<0>(GetParam()); }
    static const Map& Played() { return std::get<1>(GetParam()); }

    /// Bots join wherever the mode has them.
    static Fields Room() {
        const std::string mode = Mode();
        const bool rounds = mode == "ELIM" || mode == "DM";
        // A match in rounds lasts "rG" + 2 of them, each up to its clock, the start countdown and the pause after it.
        return Fields{{"rGm", mode},
                      {"rTr", rounds ? 30 : 40},
                      {"rG", rounds ? 0 : 50},
                      {"rFf", true},
                      {"rWb", WithBots()}} +
               Played().properties;
    }

    static bool WithBots() { return Mode() == "TDM" || Mode() == "FFA"; }
};

int Setting(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return engine::ParseInt(text ? text : "").value_or(fallback);
}

/// Four players who press anything, come and go.
class Crowd {
public:
    Crowd(Journey& room, Fields properties) : room_(room), properties_(std::move(properties)) {
        while (players.Count() < 4) Admit();
    }

    void Turn() {
        static const List<std::string> classes = {"Assault", "Engineer", "Support", "Recon"};
        for (int index = 0; index < players.Count(); ++index) {
            Client &player = *players[index], &other = *players[(index + 1) % players.Count()];
            if (!player.IsSpawned()) {
                player.Try("click", {{"object", "JoinClasses/" + classes[random_.Range(0, classes.Count())]}});
                JoinIn(index);
            } else if (other.IsSpawned() && random_.Range(0, 8) == 0) {
                const Vector3 target = other.Position();
                player.Try("place", {{"position", target + Vector3(0.9f, 0.3f, 0)}});
                player.Try("look", {{"at", target}});
            }
            player.SetKey(keys_[random_.Range(0, keys_.Count())], random_.Range(0, 2) == 0);
        }
        room_.Wait(0.3);
    }

    /// The longest in the room is the master. He leaves, politely or not, and another comes.
    /// Not while the room is closed to his successor: then at the next chance.
    bool ChangeMaster() {
        const int before = players.Count();
        Admit();
        if (players.Count() == before) return false;
        admitted_ % 2 ? players[0]->Kill() : players[0]->Quit();
        players.RemoveAt(0);
        return true;
    }

    void LetGo() {
        for (Client* player : players) {
            for (const std::string& key : keys_) player->SetKey(key, false);
        }
    }

    void JoinIn(int index) {
        for (const char* button : {index % 2 ? "JoinTeam1" : "JoinTeam2", "JoinSolo"})
            players[index]->Try("click", {{"object", button}});
    }

    List<Client*> players;

private:
    /// A room in its last rounds is closed to newcomers.
    void Admit() {
        Client& player = room_.Start(fmt::format("Player{}", ++admitted_), {"--empty"});
        const Node answer = player.Try("join", {{"room", "room"},
                                                {"name", player.Name()},
                                                {"team", "None"},
                                                {"limit", 10},
                                                {"properties", ToNode(properties_)}});
        if (answer["ok"].AsBool()) return players.Add(&player);
        EXPECT_EQ(answer["error"].AsString(), "The room is closed.");
        player.Quit();
    }

    Journey& room_;
    Fields properties_;
    engine::RandomGenerator random_{static_cast<std::uint64_t>(Setting("KORVANE_SOAK_SEED", 4))};
    const List<std::string> keys_ = {"W",      "A",      "S",      "D",      "Space",  "C",      "LeftShift",
                                     "R",      "G",      "V",      "F",      "H",      "Tab",    "Alpha1",
                                     "Alpha2", "Alpha3", "Alpha4", "Mouse1", "Mouse0", "Mouse0", "Mouse0"};
    int admitted_ = 0;
};

// KORVANE_SOAK_SECONDS makes it longer; each of the six modes on each map runs that much game time.
TEST_P(EveryMode, PlayersWhoPressAnythingOnABadLineAgreeAndNeverStall) {
    constexpr double MasterSeconds = 70, LongestRound = 150, SettleSeconds = 2, AgreePatience = 3, RetrySeconds = 10;
    const double seconds = Setting("KORVANE_SOAK_SECONDS", 100);
    Journey room;
    room.Server().UseBadLink(0.15, 0.05);
    Crowd crowd(room, Room());

    double lastEnd = room.Now(), nextChange = MasterSeconds;
    int ends = 0;
    while (room.Now() < seconds || ends == 0) {
        crowd.Turn();
        ASSERT_LT(room.Now() - lastEnd, LongestRound) << "stalled: " << engine::Join(crowd.players[0]->Texts(), " | ");
        const auto finished = [](Client* player) { return player->One("kx_MatchTimeManager").Get<bool>("isFinish"); };
        if (std::ranges::all_of(crowd.players, finished)) {
            crowd.LetGo();
            room.Wait(SettleSeconds);
            // On this line the last point of a match may reach some a repeat or two later than the others.
            const auto scoresOf = [](Client* player) { return engine::WriteJson(player->Do("scores")); };
            room.WaitUntil(
                [&] {
                    const std::string first = scoresOf(crowd.players[0]);
                    return std::ranges::all_of(crowd.players,
                                               [&](Client* player) { return scoresOf(player) == first; });
                },
                AgreePatience);
            const std::string scores = scoresOf(crowd.players[0]);
            for (Client* player : crowd.players) EXPECT_EQ(scoresOf(player), scores) << player->Name();
            ASSERT_TRUE(room.WaitUntil([&] { return std::ranges::none_of(crowd.players, finished); }, 20));
            lastEnd = room.Now();
            ++ends;
        } else if (room.Now() > nextChange) {
            nextChange += crowd.ChangeMaster() ? MasterSeconds : RetrySeconds;
        }
    }
}

TEST_P(EveryMode, AHostilePeerCrashesNobody) {
    for (const bool hostileMaster : {false, true}) {
        Journey room;
        Client& first = room.Join("First", "", Room());
        Client& second = room.Join("Second", "", Room());
        Client &hostile = hostileMaster ? first : second, &victim = hostileMaster ? second : first;
        // Nonsense may end the call that carried it with an error, and the sender need not survive his own.
        hostile.ExpectError("");
        victim.ExpectError("");
        room.Wait(9);
        const Node report = hostile.Do("assault", {{"seed", Setting("KORVANE_SOAK_SEED", 4)}});
        EXPECT_GT(report["sent"].AsInt(), 500);
        // With bots about, every component that takes remote calls is in the match.
        if (WithBots()) {
            EXPECT_EQ(engine::WriteJson(report["unreached"]), "[]");
        }
        EXPECT_TRUE(report["inRoom"].AsBool()) << "the server cut the trial short";
        room.Wait(12);
        EXPECT_EQ(victim.Scene(), Played().scene);
        // What was buffered and cached reaches a newcomer. A master may set the room to a map that nobody has.
        if (hostileMaster) continue;
        Client& late = room.Start("Late", {"--empty"});
        late.ExpectError("");
        const Node answer = late.Try("join", {{"room", "room"}, {"name", "Late"}, {"properties", ToNode(Room())}});
        if (!answer["ok"].AsBool()) {
            // A match in its last round takes nobody.
            EXPECT_EQ(answer["error"].AsString(), "The room is closed.");
            continue;
        }
        room.Wait(9);
        EXPECT_EQ(late.Scene(), Played().scene);
    }
}

INSTANTIATE_TEST_SUITE_P(Endurance, EveryMode,
                         testing::Combine(testing::Values("TDM", "FFA", "CTF", "CP", "ELIM", "DM"),
                                          testing::Values(Harbour, Depot)),
                         [](const auto& info) { return std::get<0>(info.param) + "_" + std::get<1>(info.param).name; });

}  // namespace
}  // namespace journey
