#pragma once

#include "engine/ui/text.h"
#include "game/accounts/session/login_user_info.h"

/// One row of the ranking.
class kx_RankingUIPro : public engine::Component {
public:
    static void Describe(engine::Type<kx_RankingUIPro>& type);

    void SetInfo(const LoginUserInfo& info, int rank);

    Color AdminColor, ModColor;
    Ref<engine::Text> RankText, PlayerNameText, ScoreText, KillsText, DeathsText;
};

/// The window with the best accounts.
class kx_RankingPro : public engine::Component {
public:
    static void Describe(engine::Type<kx_RankingPro>& type);

    void Open();
    void Refresh();

    bool FetchOnStart = true;
    int Top = 100;
    Ref<Object> Content, RowTemplate, RankingPanel;
    bool Requesting = false;

private:
    void OnCreate() override;
    Routine Fetch();

    List<Ref<Object>> currentList;
};
