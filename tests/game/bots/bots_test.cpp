/*
 * Plays offline matches with bots and checks how places are filled, how damage, kills and scores
 * are recorded, and how bots respawn, throw and get their names. Each match test starts with Play,
 * which waits for the local player and nine bots. It then acts through damage, slot commands or
 * remote calls, and steps the world so that the results arrive before they are checked. The
 * manager's slots and statistics are the shared state that many checks compare. The last test
 * needs no match and covers the text form of records and slots.
 */
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/widgets.h"
#include "game/bots/ai_animation.h"
#include "game/bots/ai_manager.h"
#include "game/bots/ai_shooter_agent.h"
#include "game/bots/ai_shooter_health.h"
#include "game/bots/ai_shooter_weapon.h"
#include "game/ground/records/damage_data.h"
#include "game/ground/settings/offline_state.h"
#include "game/match/hud/player_scoreboard_ui.h"
#include "game/match/hud/ui_references.h"
#include "game/match/kill_feed/kill_feed_ui.h"
#include "game/player/weapons/projectiles/explosion_damage.h"
#include "tests/game/player/local_player_test.h"

namespace {

using online::Network;
using testing::Each;
using testing::ElementsAre;
using testing::StartsWith;

/// The local player "Alpha" in an offline room of ten places with bots, on an empty floor.
class Bots : public LocalPlayerTest {
protected:
    // The order matters: the game data is set before the room is made, and the name and team
    // before the map opens. In FFA the team argument is ignored and the player joins Team::All.
    void Play(GameMode mode = GameMode::TDM, Team team = Team::Team1) {
        const auto data = kx_GameData::Instance();
        data->useCountDownOnStart = false;
        data->SpawnProtectedTime = 0;
        data->offlineMode = true;
        kx_RealtimeNetwork::Ensure();
        Network::SetNickName("Alpha");
        OfflineState::SwitchClient();
        RoomProperties room;
        room.withBots = true;
        room.maxPlayers = 10;
        room.gameMode = mode;
        Network::CreateRoom("Room", room.ToRoomOptions());
        kx_Extensions::SetPlayerTeam(Network::LocalPlayer(), mode == GameMode::FFA ? Team::All : team);
        Open("ProvingGround");
        // Ten places less the local player leave nine bots, a count that the tests rely on. A
        // failed ASSERT returns from Play only, so the calling test still runs on.
        ASSERT_TRUE(
            WaitUntil([] { return kx_PlayerReferences::LocalPlayer() && Manager().BotsStatistics.Count() == 9; }));
    }

    static kx_AIMananger& Manager() { return *kx_AIMananger::Instance(); }
    // Dead bots can stay in the world as bodies until they respawn, so they are filtered out here.
    // Each call searches anew, and a list taken earlier does not follow later deaths.
    static List<Ref<kx_AIShooterAgent>> Living() {
        List<Ref<kx_AIShooterAgent>> bots = engine::FindAll<kx_AIShooterAgent>();
        bots.RemoveAll([](const auto& bot) { return bot->isDeath(); });
        return bots;
    }
    // Needs at least one living bot in the team, since the result of the search is used without a
    // check. Named is the one to call when the bot may be absent.
    static Ref<kx_AIShooterAgent> BotOf(Team team) {
        return *Living().Find([&](const auto& bot) { return bot->AITeam == team; });
    }
    static Ref<kx_AIShooterAgent> Named(const std::string& name) {
        // The list is held in a variable because Find returns a pointer into it, which the next
        // statements still use.
        const List<Ref<kx_AIShooterAgent>> living = Living();
        const auto* found = living.Find([&](const auto& bot) { return bot->AIName == name; });
        return found ? *found : nullptr;
    }
    static int CountIn(Team team) {
        return static_cast<int>(std::ranges::count(Manager().BotsStatistics, team, &BotsStats::Team));
    }
    // Places without a player are left out, so the result holds the players' names in the order of
    // their places.
    static List<std::string> PlayersIn(const List<PlayersSlots>& slots) {
        List<std::string> players;
        for (const PlayersSlots& slot : slots) {
            if (!slot.Player.empty()) players.Add(slot.Player);
        }
        return players;
    }
    // Returns the first box of the wanted kind. A bot without one ends the test with an exception
    // instead of handing back a null reference.
    static kx_AIHitBox& HitBox(kx_AIShooterAgent& bot, bool head) {
        for (const auto& box : bot.GetComponentsInChildren<kx_AIHitBox>()) {
            if (box->isHead == head) return *box;
        }
        throw std::runtime_error("no such hit box");
    }
    /// A bullet of the local player's rifle.
    static DamageData Shot(int damage) {
        // The view id and the actor both name the local player as the attacker. A test that needs
        // another attacker changes the returned copy.
        DamageData shot;
        shot.Damage = damage;
        shot.GunID = 0;
        shot.ActorViewID = kx_GameManager::LocalPlayerViewID;
        shot.KRTAActor = kx_GameManager::Instance()->LocalActor;
        return shot;
    }
    // The newest line is taken to be the last one, so at least one kill must have been shown
    // before this is called.
    static kx_KillFeedUI& LastKillLine() { return *kx_UIReferences::Instance()->KillFeedUIs.back(); }
    static int LocalScore() { return kx_Extensions::GetPlayerScore(Network::LocalPlayer()); }
};

TEST_F(Bots, FillEveryFreePlaceOfBothTeams) {
    Play();
    // The local player holds one of the five places in Team1, which leaves four for bots there and
    // five in Team2.
    EXPECT_EQ(CountIn(Team::Team1), 4);
    EXPECT_EQ(CountIn(Team::Team2), 5);
    EXPECT_THAT(PlayersIn(Manager().Team1PlayersSlots), ElementsAre("Alpha"));
    EXPECT_EQ(Living().Count(), 9);
    std::set<std::string> names;
    for (const auto& bot : Living()) {
        EXPECT_THAT(bot->AIName, StartsWith("BOT "));
        EXPECT_GE(bot->AIWeapon->WeaponID, 0) << bot->AIName << " has a gun";
        names.insert(bot->AIName);
    }
    // A set drops duplicates, so nine entries mean nine different names.
    EXPECT_EQ(names.size(), 9u);
}

TEST_F(Bots, AChangeOfTeamTakesABotsPlaceAndHandsTheOldOneToANewBot) {
    Play();
    kx_Extensions::SetPlayerTeam(Network::LocalPlayer(), Team::Team2);
    Step(5);
    EXPECT_THAT(PlayersIn(Manager().Team1PlayersSlots), ElementsAre());
    EXPECT_THAT(PlayersIn(Manager().Team2PlayersSlots), ElementsAre("Alpha"));
    // The counts turn from 4 and 5 into 5 and 4: one bot of Team2 gives way to the player, and a
    // new one fills the place he left in Team1.
    EXPECT_EQ(CountIn(Team::Team1), 5);
    EXPECT_EQ(CountIn(Team::Team2), 4);
    for (const auto* slots : {&Manager().Team1PlayersSlots, &Manager().Team2PlayersSlots}) {
        // The two answers differ only if exactly one name is set, so this rejects a place that is
        // empty as well as one that is held twice.
        for (const PlayersSlots& slot : *slots) EXPECT_NE(slot.Player.empty(), slot.Bot.empty());
    }

    // Back to a team that players fill: he keeps the place that he has.
    for (PlayersSlots& slot : Manager().Team1PlayersSlots) slot = {"Player " + slot.Bot, ""};
    // The pair holds copies of both lists, so later changes to the slots cannot alter what is
    // compared.
    const auto before = std::pair(Manager().Team1PlayersSlots, Manager().Team2PlayersSlots);
    kx_Extensions::SetPlayerTeam(Network::LocalPlayer(), Team::Team1);
    Step(5);
    EXPECT_EQ(std::pair(Manager().Team1PlayersSlots, Manager().Team2PlayersSlots), before);
}

TEST_F(Bots, SlotCommandsThatNameNoPlaceChangeNothing) {
    Play();
    const auto send = [](const std::string& text, int index, kx_AIMananger::Command command) {
        Manager().View().Call("SyncBotStat", online::Target::All, text, index, static_cast<std::uint8_t>(command));
    };
    const auto before = std::pair(Manager().Team1PlayersSlots, Manager().Team2PlayersSlots);
    using enum kx_AIMananger::Command;
    // The text is a team, a name and, for a bot, a number, parted by bars. Each entry spoils one
    // thing: an index outside the list, a team that is no number or does not exist, a missing
    // part, or a bot's number that cannot be read.
    const std::tuple<std::string, int, kx_AIMananger::Command> nonsense[] = {
        {"2|Bravo", 99, PlayerTakesSlot}, {"2|Bravo", -1, PlayerTakesSlot}, {"x|Bravo", 0, PlayerTakesSlot},
        {"2", 0, PlayerTakesSlot},        {"2|BOT x|y", 0, BotTakesSlot},   {"9|BOT x|1", 0, BotTakesSlot},
        {"2|BOT x|1", 7, BotTakesSlot}};
    for (const auto& [text, index, command] : nonsense) send(text, index, command);
    Step();
    EXPECT_EQ(std::pair(Manager().Team1PlayersSlots, Manager().Team2PlayersSlots), before);
    EXPECT_EQ(Manager().BotsStatistics.Count(), 9);

    // %7C is an escaped bar. It must be decoded after the text is split, or the name would break
    // into two parts.
    send("2|Br%7Cavo", 0, PlayerTakesSlot);
    Step();
    EXPECT_EQ(Manager().Team2PlayersSlots[0], (PlayersSlots{"Br|avo", ""}));
}

TEST_F(Bots, AHeadshotKillIsScoredAndTheBotReturnsUnderItsName) {
    Play();
    const Ref<kx_AIShooterAgent> bot = BotOf(Team::Team2);
    const std::string name = bot->AIName;
    // A plain hit of 60 would leave 40 of the 100 health, so the death depends on the head box
    // raising the damage.
    HitBox(*bot, true).ReceiveDamage(Shot(60));
    Step(3);

    ASSERT_TRUE(bot->isDeath());
    EXPECT_EQ(LastKillLine().KillerText->text, "Alpha");
    EXPECT_EQ(LastKillLine().KilledText->text, name);
    EXPECT_TRUE(LastKillLine().KillTypeImage->Self().ActiveSelf());
    const auto& reward = kx_GameData::Instance()->ScoreReward;
    EXPECT_EQ(LocalScore(), reward.ScorePerKill + reward.ScorePerHeadShot);
    EXPECT_EQ(Manager().FindRecord(name)->Deaths, 1);
    for (const auto& bone : bot->AIAnim->mRigidBody) EXPECT_FALSE(bone->IsKinematic()) << "limp";

    // The bot comes back as a new object, so it is looked up by name. The extra second allows for
    // frames that pass after the respawn time.
    ASSERT_TRUE(WaitUntil([&] { return Named(name) != nullptr; }, kx_GameData::Instance()->PlayerRespawnTime + 1));
    EXPECT_FALSE(bot) << "the old body is gone";
    // The record must take over the view id of the new body, since the old id belongs to an object
    // that is gone.
    EXPECT_EQ(Manager().FindRecord(name)->ViewID, Named(name)->View().ViewId()) << "a late joiner finds it";
}

TEST_F(Bots, ABotsKillIsCreditedAsThePlayersIsHeadShotsIncluded) {
    Play();
    // The player's own head shot comes first and sets the score that the bot's kill has to match.
    HitBox(*BotOf(Team::Team2), true).ReceiveDamage(Shot(200));
    Step(3);
    const int playersHeadShotKill = LocalScore();
    ASSERT_GT(playersHeadShotKill, 0);

    const Ref<kx_AIShooterAgent> killer = BotOf(Team::Team1);
    // This is a reference into the manager's statistics, so the lambda sees the new score and
    // kills after each shot without searching again.
    const BotsStats& record = *Manager().FindRecord(killer->AIName);
    const auto killWith = [&](bool head) {
        const Ref<kx_AIShooterAgent> victim = BotOf(Team::Team2);
        const int score = record.Score, kills = record.Kills;
        // The true after the view id marks the attacker as a bot; hits by the local player pass
        // false there. Damage of 200 kills from full health, with or without a head shot.
        victim->AIHealth->DoDamage(200, "Rifle", {}, killer->View().ViewId(), true, Team::Team1, head, 0);
        Step(3);
        EXPECT_TRUE(victim->isDeath());
        EXPECT_EQ(record.Kills, kills + 1);
        EXPECT_EQ(LastKillLine().KillerText->text, killer->AIName);
        EXPECT_EQ(LastKillLine().KillTypeImage->Self().ActiveSelf(), head) << "the line shows the head shot";
        return record.Score - score;
    };
    EXPECT_EQ(killWith(true), playersHeadShotKill);
    EXPECT_EQ(killWith(false), kx_GameData::Instance()->ScoreReward.ScorePerKill);
}

TEST_F(Bots, ABotKilledByItsOwnGrenadeNeitherAimsAtItselfNorScores) {
    Play(GameMode::FFA);
    const Ref<kx_AIShooterAgent> bot = Living()[0];
    const int own = bot->View().ViewId();
    // Cleared first, so that a target found after the hit can only have been set since then.
    bot->m_Target = nullptr;
    bot->AIHealth->DoDamage(30, "Grenade", bot->Self().Position(), own, true, Team::All, false, 0);
    Step();
    EXPECT_NE(bot->m_Target.Get(), &bot->Self());
    // The first hit of 30 leaves the bot alive to react, and this one kills it. The death is
    // counted, but no kill.
    bot->AIHealth->DoDamage(100, "Grenade", bot->Self().Position(), own, true, Team::All, false, 0);
    Step();
    ASSERT_TRUE(bot->isDeath());
    EXPECT_EQ(Manager().FindRecord(bot->AIName)->Kills, 0);
    EXPECT_EQ(Manager().FindRecord(bot->AIName)->Deaths, 1);
}

TEST_F(Bots, HitsWithOddNumbersStillCountOnce) {
    Play();
    const Ref<kx_AIShooterAgent> bot = BotOf(Team::Team2);
    kx_AIHitBox& head = HitBox(*bot, true);
    // Taken as it stands, the factor would turn 10 into 5 and leave 95 health. The expected 90
    // shows that it is raised to 1. The checks below build on each other: 100, 90, 80, 70.
    head.HeadshotMultiplier = 0.5f;
    head.ReceiveDamage(Shot(10));
    Step();
    EXPECT_EQ(bot->AIHealth->Health, 90) << "a factor below 1 counts as 1";

    // The last argument is a hit box index that the bot does not have. The damage still counts,
    // and the index is stored as 0.
    bot->AIHealth->DoDamage(10, "Rifle", {}, kx_GameManager::LocalPlayerViewID, false, Team::Team1, false, 99);
    Step();
    EXPECT_EQ(bot->AIHealth->Health, 80);
    EXPECT_EQ(bot->AIHealth->lastHitBoxHitted, 0);

    DamageData anonymous = Shot(10);
    anonymous.KRTAActor = nullptr;
    HitBox(*bot, false).ReceiveDamage(anonymous);
    Step();
    EXPECT_EQ(bot->AIHealth->Health, 70) << "a hit without an attacker is no bot's";

    // The cause in brackets names no gun, so the kill line has to do without a weapon icon.
    bot->AIHealth->DoDamage(200, "[Burn]", {}, kx_GameManager::LocalPlayerViewID, false, Team::Team1, false, 0);
    Step(3);
    ASSERT_TRUE(bot->isDeath());
    EXPECT_EQ(LastKillLine().KilledText->text, bot->AIName);
    EXPECT_FALSE(LastKillLine().WeaponIconImg->Self().ActiveSelf()) << "no weapon's icon for a burn";
}

TEST_F(Bots, ATeamMateIsSparedInTeamDeathmatch) {
    Play();
    const Ref<kx_AIShooterAgent> bot = BotOf(Team::Team1);
    const Ref<kx_AIShooterAgent> mate =
        *Living().Find([&](const auto& other) { return other->AITeam == Team::Team1 && other != bot; });
    // Tries both kinds of team mate: another bot here, and the local player, who is in Team1 too,
    // in the next line.
    bot->AIHealth->DoDamage(50, "Rifle", {}, mate->View().ViewId(), true, Team::Team1, false, 0);
    HitBox(*bot, false).ReceiveDamage(Shot(50));
    Step();
    EXPECT_EQ(bot->AIHealth->Health, 100);
}

TEST_F(Bots, TheWeaponIgnoresCallsThatNameNoGun) {
    Play();
    const Ref<kx_AIShooterAgent> bot = BotOf(Team::Team2);
    kx_AIShooterWeapon& weapon = *bot->AIWeapon;
    // The gun chosen at the start is the reference: after an index beyond the list and a negative
    // one, it must still be in hand.
    const int chosen = weapon.WeaponID;
    weapon.View().Call("SyncAIWeapon", online::Target::All, 99);
    weapon.View().Call("SyncAIWeapon", online::Target::All, -1);
    Step();
    EXPECT_EQ(weapon.WeaponID, chosen);
}

TEST_F(Bots, AReplayedGrenadeExplodesWithoutHurting) {
    Play(GameMode::FFA);
    // Disabled bots start no new attacks, so after the pause only the replayed grenade could
    // change the health. It is set back to 100 to wipe out earlier hits.
    for (const auto& bot : Living()) bot->SetEnabled(false);
    Wait(1.0);  // for the shots already on their way
    const Ref<kx_AIShooterAgent> thrower = Living()[0];
    thrower->AIHealth->Health = 100;
    // The throw has no velocity, so the grenade drops where it starts and the thrower is within
    // its blast.
    thrower->AIWeapon->View().Call("FireGrenadeRPC", online::Target::All, Vector3(0.0f), thrower->Self().Forward());
    ASSERT_TRUE(WaitUntil([] { return !engine::FindAll<kx_ExplosionDamage>().empty(); }, 8));
    Step(5);
    EXPECT_EQ(thrower->AIHealth->Health, 100) << "it fell at the thrower's feet";
}

TEST_F(Bots, AThrowIsFlatWhereItCannotArc) {
    Play();
    const kx_AIShooterWeapon& weapon = *BotOf(Team::Team2)->AIWeapon;
    const Vector3 from = weapon.Self().Position();
    const Vector3 near = from + Vector3(10, 0, 0);
    const Vector3 lob = weapon.GetVelocity(near);
    // A target 10 units away can be reached in an arc: the velocity keeps the full throwing speed
    // and points upward.
    EXPECT_NEAR(engine::Length(lob), kx_AIShooterWeapon::ThrowSpeed, 0.01f);
    EXPECT_GT(lob.y, 0.0f);

    // Two cases have no arc: a near target without gravity, and one 500 units away under normal
    // gravity. The list copies the normal gravity before the loop sets it to zero, so the second
    // round also restores it.
    for (const Vector3& gravity : {Vector3(0.0f), engine::Physics::Gravity()}) {
        engine::Physics::SetGravity(gravity);
        const Vector3 target = gravity == Vector3(0.0f) ? near : from + Vector3(0, 0, 500);
        const Vector3 flat = weapon.GetVelocity(target);
        // The height is left out, so the throwing speed applies along the ground and the fixed
        // lift is added on top.
        const Vector3 heading = engine::Normalized(Vector3(target.x - from.x, 0, target.z - from.z));
        EXPECT_NEAR(flat.x, heading.x * kx_AIShooterWeapon::ThrowSpeed, 0.01f);
        EXPECT_NEAR(flat.y, kx_AIShooterWeapon::FlatThrowLift, 0.01f);
        EXPECT_NEAR(flat.z, heading.z * kx_AIShooterWeapon::ThrowSpeed, 0.01f);
    }
}

TEST_F(Bots, NamesComeBackNumberedOnceThePoolIsEmpty) {
    Play(GameMode::FFA);
    // With no unused names left, the next bot has to take a used one, and the number 2 keeps it
    // distinct.
    Manager().BotsNames.clear();
    const Ref<kx_AIShooterAgent> extra = Manager().SpawnBot(nullptr, Team::All);
    ASSERT_TRUE(extra);
    EXPECT_THAT(extra->AIName, testing::EndsWith(" 2"));
    EXPECT_TRUE(Manager().FindRecord(extra->AIName));
}

TEST_F(Bots, ARespawnGoesOnPastAVanishedBotAndNeedsAPlaceInFreeForAll) {
    Play(GameMode::FFA);
    // The null entry is queued ahead of the two real bots, so their handling shows that it does
    // not stop the queue.
    Manager().AddBotToRespawn(nullptr);
    const Ref<kx_AIShooterAgent> first = Living()[0], second = Living()[1];
    const std::string returns = first->AIName, stays = second->AIName;
    // Its place goes to a player while it is dead.
    const int place = Manager().Team1PlayersSlots.FindIndex([&](const auto& slot) { return slot.Bot == stays; });
    Manager().Team1PlayersSlots[place] = {"Bravo", ""};
    for (const auto& bot : {first, second}) {
        bot->AIHealth->DoDamage(200, "Rifle", {}, kx_GameManager::LocalPlayerViewID, false, Team::All, false, 0);
    }
    // Half a second past the respawn time, so that the absence of the second bot means a refusal
    // and not a delay.
    Wait(kx_GameData::Instance()->PlayerRespawnTime + 0.5);
    EXPECT_TRUE(Named(returns));
    EXPECT_FALSE(Named(stays));
    EXPECT_FALSE(Manager().FindRecord(stays));
}

}  // namespace

TEST_F(Bots, ARemovedBotLeavesTheScoreboard) {
    Play();
    // Copied, because DeleteBot removes the record that holds this name.
    const std::string name = Manager().BotsStatistics[0].Name;
    const auto rows = [&] {
        // A row without a cached player belongs to a bot, so a player of the same name would not
        // be counted.
        return std::ranges::count_if(kx_UIReferences::Instance()->cachePlayerScoreboard,
                                     [&](const auto& row) { return !row->cachePlayer && row->Name == name; });
    };
    ASSERT_TRUE(WaitUntil([&] { return rows() == 1; }));
    Manager().DeleteBot(name);
    Step(2);
    EXPECT_EQ(rows(), 0);
}

TEST(BotTexts, NamesWithSeparatorsSurviveAndNonsenseIsSkipped) {
    // The first name holds both separators and a literal %2C. The percent sign must be escaped
    // too, or reading would turn that part into a comma.
    const List<BotsStats> records = {{"BOT a,b|c&d%2C", 1, 2, 50, Team::Team2, 12000},
                                     {"BOT e", 0, 0, 0, Team::All, 7}};
    EXPECT_EQ(BotTexts::ReadRecords(BotTexts::WriteRecords(records)), records);
    // In turn: too few fields, a team that does not exist, a word for a number, an empty name,
    // empty records, and one field too many.
    for (const char* text : {"x,1,2|", "x,1,2,3,9,5|", "x,one,2,3,1,5|", ",1,2,3,1,5|", "|||", "x,1,2,3,1,5,6|"}) {
        EXPECT_TRUE(BotTexts::ReadRecords(text).empty()) << text;
    }

    List<PlayersSlots> slots(2);
    // Each entry is a player and a bot parted by a comma. The list has two places, so the third
    // entry is dropped and the list does not grow.
    BotTexts::ReadSlots("Alpha,|,BOT a%7Cb|,BOT extra|", slots);
    EXPECT_EQ(slots, (List<PlayersSlots>{{"Alpha", ""}, {"", "BOT a|b"}}));
    // The first entry has no comma, so its place keeps Alpha. The second is valid and replaces the
    // bot with Bravo.
    BotTexts::ReadSlots("broken|Bravo,", slots);
    EXPECT_EQ(slots, (List<PlayersSlots>{{"Alpha", ""}, {"Bravo", ""}}));
}
