/*
 * Plays matches filled up with bots and judges them from what a client can see: bodies in the
 * scene, scoreboard rows and the bot manager's records. Bots reads one moment, WatchBots samples
 * such moments into a Watch, and ExpectAGoodMatch turns that into expectations. The tests cover
 * full matches online and offline, a single headshot, and players who come, leave or hang while
 * the bots must stay consistent on all clients. The number of bots follows from the places left
 * over by players.
 */
#include <map>
#include <set>

#include "tests/journeys/harness/match.h"

namespace journey {
namespace {

// Ten places less the one that Alpha takes; each further player with a team takes away one more.
constexpr int BotsInTenPlaces = 9;
/// The open middle of the harbour, where the teams meet.
const Vector3 Square = Standing(-6, 0);

struct Bot {
    std::string name;
    Vector3 position;
    bool dead = false;
    int bullets = 0, grenades = 0;
    bool reloading = false;
};

/// Every bot body in the viewer's scene, dead or alive.
std::vector<Bot> Bots(Client& viewer) {
    std::map<std::string, SceneObject> weapons;
    // Agent and weapon are components of the same object, so the object's path joins the two
    // lists.
    for (const SceneObject& weapon : viewer.All("kx_AIShooterWeapon")) weapons.emplace(weapon.path, weapon);
    std::vector<Bot> bots;
    for (const SceneObject& agent : viewer.All("kx_AIShooterAgent")) {
        Bot bot{agent.Get<std::string>("AIName"), agent.position, agent.Get<bool>("death")};
        // A body without a weapon component stays in the list, with no ammunition and not
        // reloading.
        if (const auto found = weapons.find(agent.path); found != weapons.end()) {
            bot.bullets = found->second.Get<int>("bullets");
            bot.grenades = found->second.Get<int>("Grenades");
            bot.reloading = !found->second.Get<bool>("canFire");
        }
        bots.push_back(bot);
    }
    return bots;
}

std::vector<Bot> Living(Client& viewer) {
    std::vector<Bot> bots = Bots(viewer);
    std::erase_if(bots, [](const Bot& bot) { return bot.dead; });
    return bots;
}

struct Record {
    std::string name;
    int kills = 0, deaths = 0;
};

/// The bot manager's scoreboard records on the viewer's client.
std::vector<Record> Records(Client& viewer) {
    std::vector<Record> records;
    // Kept in a variable because list below refers into its fields.
    const SceneObject manager = viewer.One("kx_AIMananger");
    const Node& list = manager.fields["BotsStatistics"];
    for (const Node& record : list.Items()) {
        records.push_back({record["Name"].AsString(), record["Kills"].AsInt(), record["Deaths"].AsInt()});
    }
    return records;
}

// The member pointer selects which count is added up, kills or deaths.
int Total(const std::vector<Record>& records, int Record::*count) {
    int total = 0;
    for (const Record& record : records) total += record.*count;
    return total;
}

/// The names of the bots on the viewer's open scoreboard, also those scrolled out of sight.
std::set<std::string> BotRows(Journey& room, Client& viewer) {
    viewer.SetKey("Tab", true);
    room.Wait(0.2);
    std::set<std::string> names;
    for (const SceneObject& row : viewer.All("kx_PlayerScoreboardUI", {{"active", true}})) {
        // NameText holds the path of a text object, whose last part is its name: "Row/Name" gives
        // "Name". The text itself is then looked up under that row.
        const std::string label = engine::Split(row.Get<std::string>("NameText"), '/').back();
        const std::string name = viewer.One("Text", {{"object", label}, {"under", row.name}}).Get<std::string>("text");
        // Players have rows too; the prefix tells the bots apart.
        if (name.starts_with("BOT ")) names.insert(name);
    }
    viewer.SetKey("Tab", false);
    room.Step(2);
    return names;
}

float Health(Client& player) {
    return player.One("kx_PlayerHealthManager", {{"tag", "Player"}}).Get<float>("health");
}

/// What a match of bots showed over a stretch of time.
struct Watch {
    /// Per bot, the farthest that it went from where it was first seen.
    std::map<std::string, float> roamed;
    /// Bots that stood on one spot for a whole stretch while alive.
    std::set<std::string> stuck;
    bool reloaded = false, threwGrenade = false, playerHurt = false;
    float spread = 0;
};

// The default end condition of WatchBots, which makes it run for its full time.
bool Never() {
    return false;
}

/// Samples the viewer's bots every second until the condition holds or time is up. With a `stand`, the viewer goes back
/// there after each death.
Watch WatchBots(Journey& room, Client& viewer, double seconds, const Condition& until = Never,
                std::optional<Vector3> stand = std::nullopt) {
    constexpr double Stretch = 20;
    constexpr float Still = 0.5f;
    Watch watch;
    std::map<std::string, Vector3> first;
    // Where each was at the start of the current stretch; a death starts a new one.
    std::map<std::string, std::pair<double, Vector3>> since;
    std::map<std::string, float> moved;
    std::map<std::string, int> fullPouch;
    // Counts samples and not the room's clock. The condition is asked before each one, so a match
    // that is already over is not sampled.
    for (double time = 0; time < seconds && !until(); time += 1) {
        for (const Bot& bot : Bots(viewer)) {
            if (bot.dead) {
                since.erase(bot.name);
                continue;
            }
            // Kept through deaths, so roamed measures from the very first sighting, respawns
            // included.
            first.try_emplace(bot.name, bot.position);
            watch.roamed[bot.name] = std::max(watch.roamed[bot.name], engine::Distance(first[bot.name], bot.position));
            watch.reloaded |= bot.reloading;
            // The pouch's size is learned as the highest count seen so far: after a 2, a count of
            // 1 means that a grenade was thrown.
            const int full = fullPouch[bot.name] = std::max(fullPouch[bot.name], bot.grenades);
            watch.threwGrenade |= bot.grenades < full;
            const auto [start, inserted] = since.try_emplace(bot.name, time, bot.position);
            if (inserted) continue;
            moved[bot.name] = std::max(moved[bot.name], engine::Distance(start->second.second, bot.position));
            // A bot first seen at 5 s is judged at 25 s. If it has been no farther than 0.3 m from
            // where it stood at 5 s, it counts as stuck; either way a new stretch starts there.
            if (time - start->second.first < Stretch) continue;
            if (moved[bot.name] < Still) watch.stuck.insert(bot.name);
            start->second = {time, bot.position};
            moved[bot.name] = 0;
        }
        const std::vector<Bot> living = Living(viewer);
        for (const Bot& one : living) {
            for (const Bot& other : living)
                watch.spread = std::max(watch.spread, engine::Distance(one.position, other.position));
        }
        // Health and position are read only while the viewer has a living player.
        if (viewer.IsSpawned()) {
            watch.playerHurt |= Health(viewer) < 100;
            // A respawn puts the viewer elsewhere; being more than 10 m off is taken as the sign
            // of it.
            if (stand && engine::Distance(viewer.Position(), *stand) > 10) viewer.Place(*stand, 90);
        }
        // Catches grenades whose throw fell between two samples or whose bot died before the next
        // one.
        watch.threwGrenade |= viewer.Heard("explosion") > 0;
        room.Wait(1);
    }
    return watch;
}

void ExpectAGoodMatch(const Watch& watch, const std::vector<Record>& records) {
    EXPECT_THAT(watch.stuck, testing::IsEmpty());
    int roamers = 0;
    for (const auto& [name, distance] : watch.roamed) roamers += distance > 10;
    // One of the nine may stay near its starting point, so eight must have gone more than 10 m.
    EXPECT_GE(roamers, BotsInTenPlaces - 1) << "the bots go about the map";
    EXPECT_GT(watch.spread, 30) << "and spread over it";
    EXPECT_TRUE(watch.reloaded);
    EXPECT_TRUE(watch.threwGrenade);
    EXPECT_GT(Total(records, &Record::kills), 0) << "they kill each other";
}

Fields WithBots(const Fields& more = {}) {
    return Fields{{"rWb", true}, {"rGm", "TDM"}} + more;
}

/// Alpha opens a room of ten places with bots.
Client& Host(Journey& room) {
    return room.Join("Alpha", "Team1", WithBots());
}

/// A shipped map, and an open place on it where the teams meet.
struct Battlefield {
    const char* scene;
    Vector3 middle;
};

class BotsOnEveryMap : public testing::TestWithParam<Battlefield> {};

TEST_P(BotsOnEveryMap, TenPlacesOnlineAreNineBotsWhoFightAndReachTheGoal) {
    Journey room;
    auto& alpha = room.Join("Alpha", "Team1", WithBots({{"rG", 60}, {"rLn", GetParam().scene}}));
    ASSERT_TRUE(WaitForClock(room, alpha));
    EXPECT_EQ(alpha.Scene(), GetParam().scene);
    EXPECT_EQ(BotRows(room, alpha).size(), BotsInTenPlaces);
    alpha.Place(GetParam().middle, 90);

    // The win ends the watch early; ten minutes is the limit. The player is kept in the middle so
    // that the bots meet him.
    const Watch watch = WatchBots(room, alpha, 600, alpha.Sees("WON"), GetParam().middle);
    alpha.Screenshot(std::string("bots_goal_") + GetParam().scene);
    EXPECT_TRUE(alpha.Shows("WON")) << "the bots reach the goal by themselves";
    ExpectAGoodMatch(watch, Records(alpha));
    EXPECT_TRUE(watch.playerHurt);
    EXPECT_GE(ScoreboardRow(room, alpha, "Alpha").deaths, 1) << "and kill the player";
}

// The scene names serve as test names, which may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, BotsOnEveryMap,
                         testing::Values(Battlefield{"Map_v3", Square}, Battlefield{"Map_Depot", Standing(-4, -18)}),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST(BotsJourney, OfflineTheBotsFightAsWell) {
    Journey room;
    auto& alpha = room.PlayOffline("Alpha", "Team1", WithBots());
    EXPECT_EQ(BotRows(room, alpha).size(), BotsInTenPlaces);
    // No stand is given, so the player is not put back after a death, and nothing is expected of
    // his health.
    const Watch watch = WatchBots(room, alpha, 240);
    ExpectAGoodMatch(watch, Records(alpha));
}

TEST(BotsJourney, AHeadshotKillGivesALineSeventyFiveAndALimpBody) {
    constexpr int SniperGun = 4;
    Journey room;
    auto& alpha = Host(room);
    ASSERT_TRUE(WaitForClock(room, alpha));
    alpha.Do("equip", {{"gun", SniperGun}});
    std::string name;
    for (const SceneObject& agent : alpha.All("kx_AIShooterAgent")) {
        // Any living bot of the other team will do; the last one found is taken.
        if (agent.Get<std::string>("AITeam") == "Team2" && !agent.Get<bool>("death")) name = agent.name;
    }
    ASSERT_FALSE(name.empty());
    // It stands still, facing him, a few metres away.
    alpha.Set("kx_AIShooterAgent", {"enabled", false}, {{"object", name}});
    alpha.Set("NavMeshAgent", {"enabled", false}, {{"object", name}});
    alpha.Place(Square, 0);
    alpha.Do("place", {{"object", name}, {"position", Square + Vector3(0, 0, 5)}, {"rotation", Vector3(0, 180, 0)}});
    room.Step(2);
    Vector3 head;
    for (const SceneObject& box : alpha.All("kx_AIHitBox", {{"under", name}})) {
        if (box.Get<bool>("isHead")) head = box.position;
    }
    alpha.LookAt(head + Vector3(0, 0.05f, 0));
    room.Wait(1.5);  // the rifle is drawn
    alpha.SetKey("Mouse1", true);
    room.Wait(0.6);
    // Aims afresh once Mouse1 has been held for a while, so the shot does not depend on the view
    // having stayed put.
    alpha.LookAt(head + Vector3(0, 0.05f, 0));
    alpha.Press("Mouse0");
    alpha.SetKey("Mouse1", false);
    room.Wait(0.5);
    alpha.Screenshot("headshot");

    const std::vector<std::string> texts = alpha.Texts();
    // The search wants the two names directly after each other, as in a kill line; both appearing
    // in separate places is not enough.
    EXPECT_FALSE(std::ranges::search(texts, std::array<std::string, 2>{"Alpha", name}).empty()) << "a kill line";
    EXPECT_EQ(ScoreboardRow(room, alpha, "Alpha").score, 75);
    const std::vector<SceneObject> bones = alpha.All("Rigidbody", {{"under", name + " (die)"}});
    ASSERT_FALSE(bones.empty());
    for (const SceneObject& bone : bones) {
        // The capsule that players bump into stays where the bot fell.
        if (bone.path == name + " (die)") continue;
        // A bone that is not kinematic is moved by physics, which is what makes the body limp.
        EXPECT_FALSE(bone.Get<bool>("kinematic")) << bone.path;
    }

    const auto isBack = [&] {
        return std::ranges::any_of(Living(alpha), [&](const Bot& bot) { return bot.name == name; });
    };
    // At least 4.3 s after the shot the bot must still be away, and within one more second it must
    // be back.
    room.Wait(3.8);
    alpha.Screenshot("headshot_fallen");
    EXPECT_FALSE(isBack());
    EXPECT_TRUE(room.WaitUntil(isBack, 1));
}

TEST(BotsJourney, ASecondPlayerTakesABotsPlaceAndGivesItBackWhenHeLeaves) {
    Journey room;
    auto& alpha = Host(room);
    ASSERT_TRUE(WaitForClock(room, alpha));
    auto& bravo = room.Join("Bravo", "Team2");
    bravo.Place(Square, -90);
    room.Wait(1);
    // Two players leave eight of the ten places, and both clients must agree on that.
    EXPECT_EQ(Records(alpha).size(), BotsInTenPlaces - 1u);
    EXPECT_EQ(Records(bravo).size(), BotsInTenPlaces - 1u);
    EXPECT_EQ(BotRows(room, bravo).size(), BotsInTenPlaces - 1u);

    // Only the master's copies aim and fire; Bravo's follow them and replay their shots.
    const Watch watch = WatchBots(room, bravo, 40, Never, Square);
    bravo.Screenshot("second_player");
    EXPECT_GE(watch.spread, 20);
    EXPECT_GT(bravo.Heard("fire"), 0);
    for (const Bot& bot : Living(bravo)) {
        // Reloading and spending bullets happen on the master, so on Bravo's client no bot may be
        // reloading or run empty.
        EXPECT_FALSE(bot.reloading) << bot.name;
        EXPECT_GT(bot.bullets, 0) << bot.name;
    }
    // Bots that follow the master's positions must not steer themselves as well.
    for (const SceneObject& agent : bravo.All("NavMeshAgent")) EXPECT_FALSE(agent.active && agent.Get<bool>("enabled"));
    EXPECT_TRUE(watch.playerHurt || ScoreboardRow(room, bravo, "Bravo").deaths > 0);

    bravo.Quit();
    // The place that Bravo leaves is filled again, which brings the count back to nine.
    ASSERT_TRUE(room.WaitUntil([&] { return Records(alpha).size() == BotsInTenPlaces; }, 5));
    EXPECT_TRUE(alpha.Shows("joined"));
}

TEST(BotsJourney, OneWithoutAPlaceBringsNoBotAndTheBotsFightOnUnderTheNextMaster) {
    Journey room;
    auto& alpha = Host(room);
    ASSERT_TRUE(WaitForClock(room, alpha));
    // Joins the room without a team and leaves, so no place is taken and none may be filled on his
    // account.
    room.Join("Charlie", "None").Quit();
    room.Wait(2);
    EXPECT_EQ(Records(alpha).size(), BotsInTenPlaces);
    // Records are the scoreboard's view and Bots the bodies in the scene; an extra bot could show
    // in either.
    EXPECT_EQ(Bots(alpha).size(), BotsInTenPlaces);

    auto& bravo = room.Join("Bravo", "Team2");
    room.Wait(2);
    alpha.Quit();
    ASSERT_TRUE(room.WaitUntil([&] { return Records(bravo).size() == BotsInTenPlaces; }, 5))
        << "a bot takes the master's place";

    // Longer than the 20-second stretch of WatchBots, as a shorter watch could find no bot stuck.
    const Watch watch = WatchBots(room, bravo, 30);
    EXPECT_THAT(watch.stuck, testing::IsEmpty());
    EXPECT_GT(watch.spread, 20);
    bravo.Screenshot("new_master");

    // One who falls under the new master comes back.
    std::string fallen;
    ASSERT_TRUE(room.WaitUntil(
        [&] {
            for (const Bot& bot : Bots(bravo)) {
                // Remembers a bot by name, since its body may be replaced when it comes back.
                if (bot.dead) fallen = bot.name;
            }
            return !fallen.empty();
        },
        60));
    const auto isBack = [&] {
        return std::ranges::any_of(Living(bravo), [&](const Bot& bot) { return bot.name == fallen; });
    };
    EXPECT_TRUE(room.WaitUntil(isBack, 8)) << fallen;
}

/// Alpha hosts, Bravo plays for Team2, and Charlie is about to come while the master hangs.
class ANewcomer : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(WaitForClock(room, alpha));
        room.Wait(2);
    }

    /// Each bot's kills, deaths, score and team as the viewer knows them.
    static std::string BotScores(Client& viewer) { return engine::WriteJson(viewer.Do("scores")["bots"]); }

    // The order matters: members are built from top to bottom, so the room exists before Alpha
    // opens it, and Alpha is in before Bravo joins him.
    Journey room;
    Client& alpha = Host(room);
    Client& bravo = room.Join("Bravo", "Team2");
};

TEST_F(ANewcomer, WhoseMasterHangsBeforeGreetingHimGetsTheBotsFromTheNext) {
    // Frozen before Charlie arrives, Alpha cannot send him the bots. Once he is killed, Bravo is
    // left to do it.
    alpha.Freeze();
    auto& charlie = room.Join("Charlie", "Team1");
    alpha.Kill();
    EXPECT_TRUE(room.WaitUntil([&] { return BotScores(charlie) == BotScores(bravo); }, 30)) << BotScores(charlie);
    // Two living players remain, so eight bots, where three players would have left seven.
    EXPECT_EQ(Records(charlie).size(), BotsInTenPlaces - 1u) << "a bot has taken the master's place";
}

TEST_F(ANewcomer, CountsABotsKillThatIsOnItsWayWhenHeArrivesAsTheOthersDo) {
    // One of Bravo's team, Team2, whose places the newcomer leaves alone.
    constexpr int BravosTeam = 2;
    std::string killer;
    for (const auto& [name, record] : bravo.Do("scores")["bots"].Entries()) {
        // The last item of a bot's record is its team.
        if (record.Items().back().AsInt() == BravosTeam) killer = name;
    }
    // The master has not yet heard of the newcomer when the victim's report of the kill reaches them both.
    alpha.Freeze();
    auto& charlie = room.Join("Charlie", "Team1");
    // Sends the kill from Bravo's client while Alpha is still frozen, so it waits there until the
    // thaw.
    bravo.Do("forge",
             {{"object", alpha.One("kx_AIMananger").name},
              {"call", "SyncBotStat"},
              {"arguments", Node::Sequence({engine::Write(killer), engine::Write(0), ToNode({{"byte", 0}})})}});
    alpha.Thaw();
    // Ten places less three players leave seven bots.
    ASSERT_TRUE(room.WaitUntil([&] { return Records(charlie).size() == BotsInTenPlaces - 2u; }));
    room.Wait(1);
    EXPECT_EQ(BotScores(charlie), BotScores(alpha));
    EXPECT_EQ(BotScores(bravo), BotScores(alpha));
    const std::vector<Record> records = Records(alpha);
    const auto found = std::ranges::find(records, killer, &Record::name);
    ASSERT_NE(found, records.end()) << killer;
    // Exactly one: 0 would mean that the kill was lost, 2 that it was counted both in the greeting
    // and on its own.
    EXPECT_EQ(found->kills, 1) << BotScores(alpha);
}

}  // namespace
}  // namespace journey
