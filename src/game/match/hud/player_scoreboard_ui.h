#pragma once

#include "game/bots/bot_records.h"
#include "game/ground/enums.h"
#include "game/ground/widgets_fwd.h"
#include "game/prelude.h"
#include "online/realtime/player.h"

class kx_UIReferences;

/// One row of the scoreboard.
class kx_PlayerScoreboardUI : public engine::Component {
public:
    static void Describe(engine::Type<kx_PlayerScoreboardUI>& type);

    /// What tells a player's row from every other: his nickname and actor number.
    static std::string RowName(online::Player player);

    void Init(online::Player player, Ref<kx_UIReferences> references);
    void Init(const BotsStats& bot, Ref<kx_UIReferences> references);
    /// Rewrites the row, or removes it when its player or bot has gone or changed teams.
    void Refresh();
    int GetScore() const;
    void Kick();
    void OnClick();
    void Destroy();

    Ref<engine::Text> NameText, KillsText, DeathsText, ScoreText, levelNumberText;
    Ref<Object> KickButton;
    Ref<engine::Image> LevelIcon, BackgroundImage;
    /// Of the local player's own row.
    Color LocalBackground;

    online::Player cachePlayer;
    /// For the row of a bot, its record as last shown.
    std::optional<BotsStats> Bot;
    Team InitTeam = Team::None;
    std::string Name;

private:
    void ShowPlayer();
    void InitBot(const BotsStats& record);
    void ShowCounts(int kills, int deaths, int score);

    Ref<kx_UIReferences> references_;
};
