#include <random>

#include "tests/journeys/harness/match.h"

namespace journey {
namespace {

/// A player of ordinary skill who stands his ground: he notices an enemy a quarter-second after it comes into sight,
/// turns no faster than a hand on a mouse, aims with some scatter and fires while his view is near his mark.
class Newcomer {
public:
    static constexpr double ReactionSeconds = 0.25;
    static constexpr float TurnDegreesPerSecond = 120;
    static constexpr float ScatterMetres = 0.4f;
    static constexpr float FireWithinDegrees = 3;
    static constexpr float SightMetres = 60;
    /// How far from the middle of his view he notices somebody.
    static constexpr float NoticeDegrees = 30;
    static constexpr float ScanDegreesPerSecond = 60;
    static constexpr int FramesPerThought = 3;

    /// After each spawn he goes to `stand`, where the teams meet.
    Newcomer(Journey& room, Client& self, const Vector3& stand) : room_(room), self_(self), stand_(stand) {}

    void Play(double seconds) {
        for (double time = 0; time < seconds; time += FramesPerThought / 60.0) {
            Think(time);
            room_.Step(FramesPerThought);
        }
        Trigger(false);
    }

private:
    struct Enemy {
        std::string name;
        Vector3 chest;
    };

    void Think(double time) {
        if (!self_.IsSpawned()) {
            Trigger(false);
            mark_.clear();
            placed_ = false;
            return;
        }
        if (!std::exchange(placed_, true)) self_.Place(stand_, std::uniform_real_distribution<float>(0, 360)(dice_));
        const std::optional<Enemy> enemy = NearestInSight();
        if (!enemy) {
            // He looks about him for the next one.
            Trigger(false);
            mark_.clear();
            self_.Do("mouse", {{"dx", ScanDegreesPerSecond * FramesPerThought / 60.0f * PixelsPerDegree}});
            return;
        }
        if (enemy->name != mark_) {
            mark_ = enemy->name;
            noticed_ = time;
        }
        if (time - noticed_ < ReactionSeconds) return;
        if (time >= nextScatter_) {
            std::normal_distribution<float> scatter(0, ScatterMetres);
            scatter_ = {scatter(dice_), scatter(dice_), scatter(dice_)};
            nextScatter_ = time + 0.3;
        }
        const Vector3 wanted = engine::EulerAngles(engine::LookRotation(enemy->chest + scatter_ - eye_));
        const float yaw = engine::DeltaAngle(angles_.y, wanted.y), pitch = engine::DeltaAngle(wanted.x, angles_.x);
        const float most = TurnDegreesPerSecond * FramesPerThought / 60.0f;
        const float error = std::hypot(yaw, pitch), share = std::min(1.0f, most / std::max(error, 0.001f));
        self_.Do("mouse", {{"dx", yaw * share * PixelsPerDegree}, {"dy", pitch * share * PixelsPerDegree}});
        Trigger(error < FireWithinDegrees);
    }

    /// The nearest living bot of the other team whose chest he can see, as his eye stands now.
    std::optional<Enemy> NearestInSight() {
        std::vector<Enemy> enemies;
        for (const SceneObject& bot : self_.All("kx_AIShooterAgent")) {
            if (bot.Get<bool>("death") || bot.Get<std::string>("AITeam") == "Team1") continue;
            enemies.push_back({bot.Get<std::string>("AIName"), bot.position + Vector3(0, 0.35f, 0)});
        }
        const Vector3 body = self_.Position();
        std::ranges::sort(enemies, {}, [&](const Enemy& one) { return engine::Distance(one.chest, body); });
        std::erase_if(enemies, [&](const Enemy& one) { return engine::Distance(one.chest, body) > SightMetres; });
        std::vector<Vector3> points;
        for (const Enemy& one : enemies) points.push_back(one.chest);
        const Node sight = self_.Do("sight", {{"at", points}});
        eye_ = engine::Read<Vector3>(sight["eye"]);
        angles_ = engine::Read<Vector3>(sight["angles"]);
        const auto clear = sight["clear"].Items();
        const Vector3 view = engine::Euler(angles_.x, angles_.y, 0) * engine::Axis::Forward;
        for (std::size_t index = 0; index < enemies.size(); ++index) {
            const float off = engine::Angle(view, enemies[index].chest - eye_);
            if (clear[index].AsInt() && off < NoticeDegrees) return enemies[index];
        }
        return std::nullopt;
    }

    void Trigger(bool down) {
        if (down == firing_) return;
        firing_ = down;
        self_.SetKey("Mouse0", down);
    }

    /// The game's mouse at its default sensitivity.
    static constexpr float PixelsPerDegree = 4;

    Journey& room_;
    Client& self_;
    Vector3 stand_;
    bool placed_ = false;
    std::mt19937 dice_{19};
    std::string mark_;
    double noticed_ = 0, nextScatter_ = 0;
    Vector3 scatter_, eye_, angles_;
    bool firing_ = false;
};

struct Tally {
    int kills = 0, deaths = 0;
};

Tally TallyOf(Client& player) {
    const Node scores = player.Do("scores");
    const auto row = scores["players"][player.Name()].Items();
    return {row[0].AsInt(), row[1].AsInt()};
}

TEST(FairFight, ANewcomerAmongNineBotsKillsAtLeastSixTimesForEveryTenDeaths) {
    Journey room;
    Client& alpha = room.Join("Alpha", "Team1", {{"rWb", true}, {"rGm", "TDM"}, {"rG", 500}, {"rTr", 900}});
    ASSERT_TRUE(WaitForClock(room, alpha));
    // The open middle of the harbour.
    Newcomer(room, alpha, Standing(-6, 0)).Play(300);
    const Tally tally = TallyOf(alpha);
    alpha.Screenshot("fair_fight");
    RecordProperty("kills", tally.kills);
    RecordProperty("deaths", tally.deaths);
    EXPECT_GE(tally.kills, 10) << "he meets the bots and wins some duels";
    EXPECT_GE(tally.kills, 0.6 * tally.deaths) << tally.kills << " kills, " << tally.deaths << " deaths";
    EXPECT_GE(tally.deaths, 5) << "the bots still win some";
}

}  // namespace
}  // namespace journey
