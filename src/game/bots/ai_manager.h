#pragma once

#include "game/bots/bot_records.h"
#include "game/ground/services/kill_credit.h"
#include "game/ground/services/match_services.h"
#include "game/ground/update/realtime_helper.h"

class kx_AIShooterAgent;

/// Fills the free places of a room with bots, hands places over between bots and players, respawns dead bots and keeps
/// their scores. The master decides; every other client mirrors the places and records.
class kx_AIMananger : public kx_RealtimeHelper, public online::Callbacks, public kx_BotRecords {
public:
    using BotsStats = ::BotsStats;
    using PlayersSlots = ::PlayersSlots;
    using EEvent = Event<const List<BotsStats>&>;
    using StatEvent = Event<const BotsStats&>;

    /// What one `SyncBotStat` call reports.
    enum class Command : std::uint8_t { Kill, Death, Remove, NewView, PlayerTakesSlot, BotTakesSlot };
    /// Which text one `SyncAllBotsStats` call carries.
    enum class Table { Records, Slots };

    static void Describe(engine::Type<kx_AIMananger>& type);
    static Ref<kx_AIMananger> Instance();

    /// The room was created with bots.
    bool BotsActive() const { return botsActive_; }

    // Bodies.
    void FirstSpawn();
    /// A new bot of `team`, or with an `agent` that bot's next body. None when it has lost its place.
    Ref<kx_AIShooterAgent> SpawnBot(Ref<kx_AIShooterAgent> agent, Team team);
    static Vector3 StandingPlace(const Object& original, const Vector3& point);
    void OnBotDeath(Ref<kx_AIShooterAgent> agent);
    void AddBotToRespawn(Ref<kx_AIShooterAgent> agent);
    void SpawnPendingBot();
    Ref<kx_AIShooterAgent> GetBot(int viewID) const;
    /// What `bot` may aim at among the other bots.
    List<Ref<Object>> GetOtherBots(Ref<Object> bot, Team team) const;

    // Places.
    void SetUpSlots(bool addExistingPlayers);
    /// The places that no player holds.
    int EmptySlotsCount(Team team) const;
    bool hasSpaceInTeam(Team team) const { return EmptySlotsCount(team) > 0; }
    bool hasSpaceInTeamForBot(Team team) const;
    /// Gives the bot a place if it has none; false when there is none to give.
    bool VerifyTeamAffiliation(const kx_AIShooterAgent& agent, Team team);
    /// The same, but only the two teams of a team mode can be full.
    bool CheckPlayerSlot(const kx_AIShooterAgent& agent, Team team);
    void ReplaceBotWithPlayer(const online::Player& newPlayer, Team playerTeam);

    // Records.
    /// Null when no bot of that name has one.
    BotsStats* FindRecord(std::string_view name);
    /// A head shot adds its bonus to the score.
    void SetBotKill(const std::string& killer, bool headShot = false) override;
    void SetBotDeath(const std::string& killed);
    void DeleteBot(std::string name);
    void UpdateBotView(const kx_AIShooterAgent& bot, int viewID);
    /// The first of those with most kills; a record named "None" when there is no bot.
    BotsStats GetBotWithMoreKills() const;
    /// Zeroes the scores, and fills the places of those who left while the last round was ending.
    void StartNextRound();

    std::string GetCompiledBotsData() const;
    std::string GetCompiledSlotsData() const;
    void SyncBotsDataToAllOthers();

    /// The master's whole table has been applied.
    static inline EEvent OnMaterStatsReceived;
    /// The master has given a record another view.
    static inline StatEvent OnBotStatUpdate;

    /// The places of the match.
    int NumberOfBots = 5;
    /// The living bots; only the master keeps this list.
    List<Ref<kx_AIShooterAgent>> AllBots;
    List<BotsStats> BotsStatistics;
    Ref<kx_MatchServices> GameManager;
    /// Free-for-all has only the first list.
    List<PlayersSlots> Team1PlayersSlots, Team2PlayersSlots;
    /// The names not yet given.
    List<std::string> BotsNames;
    /// The dead, in the order in which they return.
    List<Ref<kx_AIShooterAgent>> SpawningBots;
    bool hasMasterInfo = false;
    /// The master's own choice of a team has already removed a bot.
    bool isMasterAlredyInTeam = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnEvent(const online::Event& event) override;

    void OnNetworkPlayerPropertiesChanged(online::Player player, const wire::Table& changed);
    void OnPlayerEnter(online::Player player);
    void OnPlayerLeft(online::Player player);
    void OnMasterSwitched(online::Player newMaster);

    void SyncBotStat(std::string botName, int value, std::uint8_t cmd, const online::MessageInfo& info);
    void SyncAllBotsStats(std::string stats, int cmd);
    /// Asks the master for both tables: his predecessor may have gone before he sent them.
    void RequestBotsTables(const online::MessageInfo& info);
    void SendTables(const online::Player& player);
    void Report(Command command, const std::string& text, int value = 0);
    void ApplySlotCommand(Command command, const std::string& text, int index);
    void CountKill(BotsStats& record, bool headShot);
    void RemoveRecord(const std::string& name);

    void AllocateViewId();
    std::string DrawName();
    void Adopt(kx_AIShooterAgent& agent);

    List<PlayersSlots>& SlotsOf(Team team) { return team == Team::Team2 ? Team2PlayersSlots : Team1PlayersSlots; }
    const List<PlayersSlots>& SlotsOf(Team team) const {
        return team == Team::Team2 ? Team2PlayersSlots : Team1PlayersSlots;
    }
    /// Frees the player's place among those of `team`. The master puts a new bot there.
    void GivePlaceToBot(std::string nickName, Team team);
    void ReportBotSlot(const kx_AIShooterAgent& agent);
    void RemoveBodyOf(const std::string& botName);

    bool botsActive_ = false;
    /// How often the built-in names have run out.
    int nameRounds_ = 0;
};
