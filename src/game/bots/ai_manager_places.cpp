// Who holds which place, the bots' records, and how both reach the other clients.
#include "engine/ui/rich_text.h"
#include "game/bots/ai_manager.h"
#include "game/bots/ai_shooter_agent.h"
#include "game/bots/ai_shooter_health.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/localization/localization.h"
#include "game/ground/network/extensions.h"
#include "game/ground/services/kill_lines.h"

using online::Network;

namespace {

List<std::string> NamesInTeam(Team team) {
    List<std::string> names;
    for (const online::Player& player : kx_Extensions::GetPlayersInTeam(Network::PlayerList(), team)) {
        names.Add(player.NickName());
    }
    return names;
}

// A negative count gives an empty list instead of a huge size. Names beyond the count are dropped:
// 4 places and 6 names seat the first 4.
List<PlayersSlots> MakeSlots(int count, const List<std::string>& players) {
    List<PlayersSlots> slots(static_cast<std::size_t>(std::max(count, 0)));
    for (int index = 0; slots.HasIndex(index) && players.HasIndex(index); ++index) slots[index].Player = players[index];
    return slots;
}

// An empty name finds the first place without a player, whether or not a bot is in it.
// ReplaceBotWithPlayer relies on this, and GivePlaceToBot has to guard against it.
int IndexOfPlayer(const List<PlayersSlots>& slots, const std::string& nickName) {
    return slots.FindIndex([&](const PlayersSlots& slot) { return slot.Player == nickName; });
}

int IndexOfBot(const List<PlayersSlots>& slots, const std::string& name) {
    return slots.FindIndex([&](const PlayersSlots& slot) { return slot.Bot == name; });
}

}  // namespace

// Builds both lists anew, so whatever players and bots they held is gone. Without existing players
// the lists are blank but have the right length, ready to be filled from the master's text.
void kx_AIMananger::SetUpSlots(bool addExistingPlayers) {
    const auto players = [&](Team team) { return addExistingPlayers ? NamesInTeam(team) : List<std::string>(); };
    if (IsTeamMode()) {
        // Whole-number division: 9 places give 4 to each team.
        Team1PlayersSlots = MakeSlots(NumberOfBots / 2, players(Team::Team1));
        Team2PlayersSlots = MakeSlots(NumberOfBots / 2, players(Team::Team2));
        return;
    }
    List<std::string> names = players(Team::All);
    // Team1 is asked only when nobody is listed under Team::All; the players of Team2 are added in
    // both cases.
    if (names.empty()) names = players(Team::Team1);
    for (const std::string& name : players(Team::Team2)) names.Add(name);
    Team1PlayersSlots = MakeSlots(NumberOfBots, names);
    Team2PlayersSlots.clear();
    for (const PlayersSlots& slot : Team1PlayersSlots) {
        if (!slot.Player.empty()) Log::Info("Set default player in slot: {}", slot.Player);
    }
}

// A bot's place counts as empty here. Of 4 places with one player and three bots, 3 are counted.
int kx_AIMananger::EmptySlotsCount(Team team) const {
    return static_cast<int>(std::ranges::count(SlotsOf(team), "", &PlayersSlots::Player));
}

bool kx_AIMananger::hasSpaceInTeamForBot(Team team) const {
    return std::ranges::any_of(SlotsOf(team), &PlayersSlots::IsEmpty);
}

// Looks for the bot's own name first, so a second call for the same bot does not take a second
// place. Otherwise the first free place is marked with its name.
bool kx_AIMananger::VerifyTeamAffiliation(const kx_AIShooterAgent& agent, Team team) {
    List<PlayersSlots>& slots = SlotsOf(team);
    if (IndexOfBot(slots, agent.AIName) >= 0) return true;
    PlayersSlots* free = slots.Find([](const PlayersSlots& slot) { return slot.IsEmpty(); });
    if (free) free->Bot = agent.AIName;
    return free != nullptr;
}

bool kx_AIMananger::CheckPlayerSlot(const kx_AIShooterAgent& agent, Team team) {
    // In a team mode a bot of neither team passes without being given a place.
    if (IsTeamMode()) return (team != Team::Team1 && team != Team::Team2) || VerifyTeamAffiliation(agent, team);
    VerifyTeamAffiliation(agent, Team::All);
    return true;
}

// Runs on each client, so all of them move the player into a place by the same steps. Changes that
// do not touch the team, and a team reset to None, move nobody.
void kx_AIMananger::OnNetworkPlayerPropertiesChanged(online::Player player, const wire::Table& changed) {
    const auto team = changed.Find<std::string>(PlayerKeys::Team);
    if (!team || *team == engine::EnumName(Team::None)) return;
    // Outside the team modes everyone goes to the first list, whatever the property says.
    ReplaceBotWithPlayer(player, IsTeamMode() && *team == engine::EnumName(Team::Team2) ? Team::Team2 : Team::Team1);
}

void kx_AIMananger::ReplaceBotWithPlayer(const online::Player& newPlayer, Team playerTeam) {
    List<PlayersSlots>& slots = SlotsOf(playerTeam);
    const std::string& nickName = newPlayer.NickName();
    // The first place without a player is taken, even if a later one has no bot either. With a
    // player, bot A and a blank place in this order, the newcomer gets index 1 and bot A loses its
    // place.
    const int index = IndexOfPlayer(slots, "");
    // A player who already has a place in this list keeps it, so a repeated property update does
    // not cost a second bot its place.
    if (!BotsActive() || IndexOfPlayer(slots, nickName) >= 0 || index < 0) return;

    // Writes the player into the place and hands back the old contents in one step; the name is
    // needed below to remove the record.
    const std::string botName = std::exchange(slots[index], {nickName, ""}).Bot;
    DeleteBot(botName);
    Log::Info("<color=yellow>Bot {} was replaced by {}</color>", botName, nickName);
    if (Network::IsMasterClient()) {
        const int teamNumber = playerTeam == Team::Team2 ? 2 : 1;
        // The index goes along so that the others write to the same place instead of searching
        // their own list. The name is escaped because the receiver splits the text at the bar.
        Report(Command::PlayerTakesSlot, engine::Format("{0}|{1}", teamNumber, BotTexts::Escape(nickName)), index);
        // Any other bot that has lost its place plays on until it dies.
        if (newPlayer.IsLocal() && !botName.empty() && !std::exchange(isMasterAlredyInTeam, true)) {
            RemoveBodyOf(botName);
        }
    }
    // A player who changes sides still holds a place in the other list. It is freed only after he
    // has the new one; if he had none there, nothing happens.
    if (IsTeamMode()) GivePlaceToBot(nickName, playerTeam == Team::Team2 ? Team::Team1 : Team::Team2);
}

void kx_AIMananger::RemoveBodyOf(const std::string& botName) {
    const int index = AllBots.FindIndex([&](const auto& bot) { return bot && bot->AIName == botName; });
    if (index < 0) return;
    // Copied out before the entry is removed, since the index then no longer leads to this bot.
    const Ref<kx_AIShooterAgent> bot = AllBots[index];
    AllBots.RemoveAt(index);
    bot->AIHealth->DestroyBot();
}

void kx_AIMananger::OnPlayerEnter(online::Player player) {
    if (!Network::IsMasterClient() || player.IsLocal()) return;
    SendTables(player);
}

// Answers on the master alone: when the request arrives, that role may have passed to someone
// else.
void kx_AIMananger::RequestBotsTables(const online::MessageInfo& info) {
    if (!Network::IsMasterClient() || info.sender.IsLocal()) return;
    SendTables(info.sender);
}

void kx_AIMananger::SendTables(const online::Player& player) {
    View().Call("SyncAllBotsStats", player, GetCompiledBotsData(), Table::Records);
    View().Call("SyncAllBotsStats", player, GetCompiledSlotsData(), Table::Slots);
}

void kx_AIMananger::OnPlayerLeft(online::Player player) {
    // While a finished round is ending the place stays with the absent player; StartNextRound
    // finds and fills it.
    if (!BotsActive() || GameManager->RoundFinished() || GetGameMode() == GameMode::ZM) return;
    // Both lists: between two rounds he holds a place but has no team.
    for (const Team team : {Team::Team1, Team::Team2}) GivePlaceToBot(player.NickName(), team);
}

// The name is taken by value, because a reference into the list would be emptied by the clear
// below and is still needed for the log.
void kx_AIMananger::GivePlaceToBot(std::string nickName, Team team) {
    // An empty name would match a place that no player holds, so it is turned away before the
    // search.
    const int index = nickName.empty() ? -1 : IndexOfPlayer(SlotsOf(team), nickName);
    if (index < 0) return;
    SlotsOf(team)[index].Player.clear();
    // Each client frees the place, but the bot comes from the master, and the others learn of it
    // through ReportBotSlot.
    if (!Network::IsMasterClient()) return;

    const Ref<kx_AIShooterAgent> bot = SpawnBot(nullptr, isOneTeamMode() ? Team::All : team);
    if (!bot) return;
    ReportBotSlot(*bot);
    kx_KillLines::Instance()->SendMessageEvent(engine::Format("{0} {1} {2}", engine::EscapeRichText(bot->AIName),
                                                              kx_Localization::Instance()->GetText("joined"),
                                                              kx_Extensions::GetTeamName(bot->AITeam)));
    Log::Info("<color=orange>Bot {} has replaced the player {}.</color>", bot->AIName, nickName);
}

// Sends three fields, team, escaped name and view id, with the index of the place as the value.
// The bot must already be in the list, as the index is looked up by its name; that place need not
// be the one just freed.
void kx_AIMananger::ReportBotSlot(const kx_AIShooterAgent& agent) {
    const std::string text = engine::Format("{0}|{1}|{2}", static_cast<int>(agent.AITeam),
                                            BotTexts::Escape(agent.AIName), agent.View().ViewId());
    Report(Command::BotTakesSlot, text, IndexOfBot(SlotsOf(agent.AITeam), agent.AIName));
}

void kx_AIMananger::StartNextRound() {
    // Each client zeroes its own records, so nothing is sent for this.
    for (BotsStats& record : BotsStatistics) record.Kills = record.Deaths = record.Score = 0;
    if (!BotsActive() || !Network::IsMasterClient() || GetGameMode() == GameMode::ZM) return;
    const List<online::Player> present = Network::PlayerList();
    for (const Team team : {Team::Team1, Team::Team2}) {
        // Walks over a copy, because GivePlaceToBot changes the list itself. A place without a
        // player also passes the test below, as nobody present has an empty name, and is then
        // turned away there.
        for (const PlayersSlots& slot : List(SlotsOf(team))) {
            const auto holdsIt = [&](const online::Player& player) { return player.NickName() == slot.Player; };
            if (!present.Exists(holdsIt)) GivePlaceToBot(slot.Player, team);
        }
    }
}

// The pointer leads into BotsStatistics: use it at once and do not keep it while records are added
// or removed.
BotsStats* kx_AIMananger::FindRecord(std::string_view name) {
    return BotsStatistics.Find([&](const BotsStats& record) { return record.Name == name; });
}

// The master counts the kill and reports it. Another client only tells the master and counts
// nothing yet; its own count rises when the master's report comes back.
void kx_AIMananger::SetBotKill(const std::string& killer, bool headShot) {
    BotsStats* record = FindRecord(killer);
    if (!record) return;
    const Team team = record->Team;
    // A kill's value says whether it was a head shot.
    const int value = headShot ? 1 : 0;
    if (Network::IsMasterClient()) {
        Report(Command::Kill, killer, value);
        CountKill(*record, headShot);
    } else {
        View().Call("SyncBotStat", online::Target::MasterClient, killer, value,
                    static_cast<std::uint8_t>(Command::Kill));
    }
    // Placed here and not in CountKill, so it runs once for a kill, on the client where the kill
    // was called, while CountKill runs on each client that has the record.
    GameManager->SetPoint(1, GameMode::TDM, team);
}

// With 100 for a kill and 50 for a head shot, a head shot adds 150 to the score and one to the
// kills.
void kx_AIMananger::CountKill(BotsStats& record, bool headShot) {
    const auto& rewards = kx_GameData::Instance()->ScoreReward;
    ++record.Kills;
    record.Score += rewards.ScorePerKill + (headShot ? rewards.ScorePerHeadShot : 0);
    // In free-for-all this only looks whether the bot has won, which every client must notice by itself.
    GameManager->SetPoint(1, GameMode::FFA, Team::All);
}

// Counts here first and then tells the others, who accept a death only from the master.
void kx_AIMananger::SetBotDeath(const std::string& killed) {
    BotsStats* record = FindRecord(killed);
    if (!record) return;
    ++record->Deaths;
    Report(Command::Death, killed);
}

// The name is taken by value: the caller may pass the record's own string, which vanishes with the
// record and is still needed for the report.
void kx_AIMananger::DeleteBot(std::string name) {
    if (!FindRecord(name)) return;
    RemoveRecord(name);
    Report(Command::Remove, name);
}

// Tells no other client, so that SyncBotStat can use it for a Remove it has received without
// sending it on.
void kx_AIMananger::RemoveRecord(const std::string& name) {
    BotsStatistics.RemoveAll([&](const BotsStats& record) { return record.Name == name; });
    kx_EventHandler::OnBotRemoved(name);
}

void kx_AIMananger::UpdateBotView(const kx_AIShooterAgent& bot, int viewID) {
    if (BotsStats* record = FindRecord(bot.AIName)) record->ViewID = viewID;
}

BotsStats kx_AIMananger::GetBotWithMoreKills() const {
    if (BotsStatistics.empty()) return {.Name = "None"};
    return *std::ranges::max_element(BotsStatistics, {}, &BotsStats::Kills);
}

// Goes to the others and not to the sender, so the caller has to apply the change to its own data
// as well. Receivers drop what does not come from the master, apart from a kill that reaches the
// master.
void kx_AIMananger::Report(Command command, const std::string& text, int value) {
    View().Call("SyncBotStat", online::Target::Others, text, value, static_cast<std::uint8_t>(command));
}

void kx_AIMananger::SyncBotStat(std::string botName, int value, std::uint8_t cmd, const online::MessageInfo& info) {
    const auto command = static_cast<Command>(cmd);
    // A bot's kill is reported by its victim to the master, who passes it on. So every change to the records comes
    // from him, after the tables that he sends a newcomer or before them and in them.
    if (!info.senderWasMaster && (command != Command::Kill || !Network::IsMasterClient())) return;
    // Handled before the search for a record, because the text of these commands holds several
    // fields and is not a plain name.
    if (command == Command::PlayerTakesSlot || command == Command::BotTakesSlot) {
        return ApplySlotCommand(command, botName, value);
    }
    BotsStats* record = FindRecord(botName);
    if (!record) return;
    // Only the master gets here with a report from someone else. He passes it on and counts it
    // below; the victim's client then receives it as the master's word and counts it too, without
    // forwarding it again.
    if (!info.senderWasMaster) Report(Command::Kill, botName, value);
    if (command == Command::Kill) {
        CountKill(*record, value != 0);
    } else if (command == Command::Death) {
        ++record->Deaths;
    } else if (command == Command::Remove) {
        RemoveRecord(botName);
    } else if (command == Command::NewView) {
        record->ViewID = value;
        // The bot with that view listens and takes over the record's name and team.
        OnBotStatUpdate(*record);
    }
}

void kx_AIMananger::ApplySlotCommand(Command command, const std::string& text, int index) {
    const bool forPlayer = command == Command::PlayerTakesSlot;
    const List<std::string> fields = engine::Split(text, '|');
    // A player's text has 2 fields and a bot's has 3. Another number, or a team that cannot be
    // read, drops the command.
    const auto team = fields.Count() == (forPlayer ? 2 : 3) ? BotTexts::ReadTeam(fields[0]) : std::nullopt;
    if (!team) return;
    // A bot's team may also be the one of free-for-all, which SlotsOf sends to the first list.
    List<PlayersSlots>& slots = SlotsOf(forPlayer && team != Team::Team1 ? Team::Team2 : *team);
    if (slots.empty()) return Log::Warning("Team slots has not been setup yet.");
    if (!slots.HasIndex(index)) return;

    const std::string name = BotTexts::Unescape(fields[1]);
    if (forPlayer) {
        // Whole places are overwritten, so a player's arrival also removes the bot's name from the
        // place, and the other way round.
        slots[index] = {name, ""};
    } else if (const auto viewID = engine::ParseInt(fields[2])) {
        slots[index] = {"", name};
        // A new bot is announced by this command alone, so its record starts here with its view
        // id. An existing record keeps its scores.
        if (!FindRecord(name)) BotsStatistics.Add({.Name = name, .Team = *team, .ViewID = *viewID});
    }
}

std::string kx_AIMananger::GetCompiledBotsData() const {
    return BotTexts::WriteRecords(BotsStatistics);
}

// The first list, an ampersand, then the second; SyncAllBotsStats splits at the same sign and
// relies on this order.
std::string kx_AIMananger::GetCompiledSlotsData() const {
    return BotTexts::WriteSlots(Team1PlayersSlots) + "&" + BotTexts::WriteSlots(Team2PlayersSlots);
}

void kx_AIMananger::SyncBotsDataToAllOthers() {
    if (!Network::IsMasterClient()) return;
    View().Call("SyncAllBotsStats", online::Target::Others, GetCompiledBotsData(), Table::Records);
    View().Call("SyncAllBotsStats", online::Target::Others, GetCompiledSlotsData(), Table::Slots);
}

void kx_AIMananger::SyncAllBotsStats(std::string stats, int cmd) {
    if (static_cast<Table>(cmd) == Table::Slots) {
        // Blanks both lists and gives them their length before the text is read into them, so
        // nothing of an older state remains.
        SetUpSlots(false);
        const List<std::string> teams = engine::Split(stats, '&');
        if (teams.HasIndex(0)) BotTexts::ReadSlots(teams[0], Team1PlayersSlots);
        if (teams.HasIndex(1)) BotTexts::ReadSlots(teams[1], Team2PlayersSlots);
    } else if (static_cast<Table>(cmd) == Table::Records) {
        BotsStatistics = BotTexts::ReadRecords(stats);
        for (const BotsStats& record : BotsStatistics) {
            // A bot known only from the table gets an entry with name and team but no body. Those
            // already known are left alone, so a repeated table adds no doubles.
            if (GameManager->GetKRTAPlayer(record.Name)) continue;
            const KRTAPlayerPtr actor = GameManager->OtherActors().emplace_back(std::make_shared<KRTAPlayer>());
            actor->Name = record.Name;
            actor->Team = record.Team;
            actor->isRealPlayer = false;
        }
        // Raised after the table is complete; each listening bot looks for the record with its own
        // view id.
        OnMaterStatsReceived(BotsStatistics);
        // Set by the records and not by the places. From then on a change of master no longer
        // makes this client ask for the tables.
        hasMasterInfo = true;
    }
}
