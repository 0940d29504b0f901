/*
 * Keeps one scoreboard row in step with a player or a bot. One of the two Init overloads must run
 * first: it stores the match screen that OnClick and Destroy use without a check, and it settles
 * which kind of row this is, since Bot is filled only for a bot. After that, Refresh either
 * rewrites the row from current data or has it remove itself.
 */
#include "game/match/hud/player_scoreboard_ui.h"

#include "engine/ui/rich_text.h"
#include "engine/ui/widgets.h"
#include "game/accounts/services/level_manager.h"
#include "game/bots/ai_manager.h"
#include "game/ground/network/extensions.h"
#include "game/ground/network/realtime_network.h"
#include "game/match/hud/ui_references.h"

REGISTER_COMPONENT(kx_PlayerScoreboardUI);

void kx_PlayerScoreboardUI::Describe(engine::Type<kx_PlayerScoreboardUI>& type) {
    type.Field("NameText", &kx_PlayerScoreboardUI::NameText, engine::Required)
        .Field("KillsText", &kx_PlayerScoreboardUI::KillsText, engine::Required)
        .Field("DeathsText", &kx_PlayerScoreboardUI::DeathsText, engine::Required)
        .Field("ScoreText", &kx_PlayerScoreboardUI::ScoreText, engine::Required)
        .Field("KickButton", &kx_PlayerScoreboardUI::KickButton, engine::Required)
        .Field("LevelIcon", &kx_PlayerScoreboardUI::LevelIcon, engine::Required)
        .Field("levelNumberText", &kx_PlayerScoreboardUI::levelNumberText, engine::Required)
        .Field("BackgroundImage", &kx_PlayerScoreboardUI::BackgroundImage, engine::Required)
        .Field("LocalBackground", &kx_PlayerScoreboardUI::LocalBackground)
        .Field("Name", &kx_PlayerScoreboardUI::Name, engine::Transient)
        .Field("InitTeam", &kx_PlayerScoreboardUI::InitTeam, engine::Transient);
    type.Action("Kick", &kx_PlayerScoreboardUI::Kick).Action("OnClick", &kx_PlayerScoreboardUI::OnClick);
}

std::string kx_PlayerScoreboardUI::RowName(online::Player player) {
    return player.NickName() + engine::ToString(player.ActorNumber());
}

void kx_PlayerScoreboardUI::Init(online::Player player, Ref<kx_UIReferences> references) {
    cachePlayer = player;
    references_ = references;
    Name = RowName(player);
    Self().SetName(Name);
    // Remembered so that Refresh can tell when the player has changed teams.
    InitTeam = kx_Extensions::GetPlayerTeam(player);
    // Other players' rows keep the colour they were created with.
    if (player.IsLocal()) BackgroundImage->color = LocalBackground;
    ShowPlayer();
}

void kx_PlayerScoreboardUI::Init(const BotsStats& bot, Ref<kx_UIReferences> references) {
    references_ = references;
    InitBot(bot);
}

// Refresh runs this again with the current record, so the copy in Bot and InitTeam follow it. Bots
// have neither a kick button nor a level.
void kx_PlayerScoreboardUI::InitBot(const BotsStats& record) {
    Bot = record;
    Name = record.Name;
    Self().SetName(Name);
    InitTeam = record.Team;
    NameText->text = engine::EscapeRichText(Name);
    ShowCounts(record.Kills, record.Deaths, record.Score);
    KickButton->SetActive(false);
    LevelIcon->Self().SetActive(false);
}

void kx_PlayerScoreboardUI::Refresh() {
    // A bot has no network player to ask, so its record is looked up by name; a missing record
    // means that the bot is gone.
    if (Bot) {
        const BotsStats* record = kx_AIMananger::Instance()->FindRecord(Name);
        record ? InitBot(*record) : Destroy();
    } else if (!cachePlayer || cachePlayer.HasLeft() || kx_Extensions::GetPlayerTeam(cachePlayer) != InitTeam) {
        Destroy();
    } else {
        ShowPlayer();
    }
}

void kx_PlayerScoreboardUI::ShowPlayer() {
    NameText->text = kx_Extensions::NickNameAndRole(cachePlayer);
    ShowCounts(kx_Extensions::GetKills(cachePlayer), kx_Extensions::GetDeaths(cachePlayer), GetScore());
    // Tested at each refresh, so the button follows the master role when it passes to another
    // client.
    KickButton->SetActive(kx_GameData::Instance()->MasterCanKickPlayers && !cachePlayer.IsLocal() &&
                          online::Network::IsMasterClient());
    // Without level data the icon is hidden and the number text keeps its last value.
    const LevelInfo* level = kx_LevelManager::Instance()->GetPlayerLevelInfo(cachePlayer);
    LevelIcon->Self().SetActive(level != nullptr);
    if (!level) return;
    LevelIcon->SetSprite(level->Icon);
    levelNumberText->text = engine::ToString(level->LevelID);
}

void kx_PlayerScoreboardUI::ShowCounts(int kills, int deaths, int score) {
    KillsText->text = engine::ToString(kills);
    DeathsText->text = engine::ToString(deaths);
    ScoreText->text = engine::ToString(score);
}

// A bot's score is the one last shown, while a player's is read afresh.
int kx_PlayerScoreboardUI::GetScore() const {
    return Bot ? Bot->Score : kx_Extensions::GetPlayerScore(cachePlayer);
}

void kx_PlayerScoreboardUI::Kick() {
    // Checked again on the click, as the master role may have moved since the button was last
    // updated.
    if (online::Network::IsMasterClient()) kx_RealtimeNetwork::Ensure()->KickPlayer(cachePlayer);
}

void kx_PlayerScoreboardUI::OnClick() {
    // A bot's row has no cachePlayer, so it asks for a closed pop-up, as does the local player's
    // own row.
    references_->OpenScoreboardPopUp(cachePlayer && !cachePlayer.IsLocal(), cachePlayer);
}

void kx_PlayerScoreboardUI::Destroy() {
    // The match screen is told while the row still exists. The object is then switched off, so
    // that it disappears without depending on when the destruction takes effect.
    references_->RemoveUIPlayer(this);
    Self().SetActive(false);
    engine::Destroy(Self());
}
