#include "game/accounts/profile/ranking.h"

#include "engine/ui/rich_text.h"
#include "game/accounts/session/data_base_utils.h"
#include "online/accounts/web_request.h"

REGISTER_COMPONENT(kx_RankingUIPro);
REGISTER_COMPONENT(kx_RankingPro);

void kx_RankingUIPro::Describe(engine::Type<kx_RankingUIPro>& type) {
    type.Field("AdminColor", &kx_RankingUIPro::AdminColor)
        .Field("ModColor", &kx_RankingUIPro::ModColor)
        .Field("RankText", &kx_RankingUIPro::RankText, engine::Required)
        .Field("PlayerNameText", &kx_RankingUIPro::PlayerNameText, engine::Required)
        .Field("ScoreText", &kx_RankingUIPro::ScoreText, engine::Required)
        .Field("KillsText", &kx_RankingUIPro::KillsText, engine::Required)
        .Field("DeathsText", &kx_RankingUIPro::DeathsText, engine::Required);
}

void kx_RankingUIPro::SetInfo(const LoginUserInfo& info, int rank) {
    RankText->text = std::to_string(rank);
    PlayerNameText->text = engine::EscapeRichText(info.NickName);
    ScoreText->text = std::to_string(info.Score);
    KillsText->text = std::to_string(info.Kills);
    DeathsText->text = std::to_string(info.Deaths);
    if (!info.IsStaff()) return;
    const bool admin = info.UserStatus == LoginUserInfo::Status::Admin;
    PlayerNameText->text += admin ? " [Admin]" : " [Moderator]";
    PlayerNameText->color = admin ? AdminColor : ModColor;
}

void kx_RankingPro::Describe(engine::Type<kx_RankingPro>& type) {
    type.Field("FetchOnStart", &kx_RankingPro::FetchOnStart)
        .Field("Top", &kx_RankingPro::Top)
        .Field("Content", &kx_RankingPro::Content)
        .Field("RowTemplate", &kx_RankingPro::RowTemplate, engine::Required)
        .Field("RankingPanel", &kx_RankingPro::RankingPanel, engine::Required)
        .Action("Open", &kx_RankingPro::Open)
        .Action("Refresh", &kx_RankingPro::Refresh);
}

void kx_RankingPro::OnCreate() {
    if (FetchOnStart) StartRoutine(Fetch());
}

void kx_RankingPro::Open() {
    if (Content) Content->SetActive(true);
    StartRoutine(Fetch());
}

void kx_RankingPro::Refresh() {
    if (!Requesting) StartRoutine(Fetch());
}

// The rows go only when the new ones have come.
Routine kx_RankingPro::Fetch() {
    Requesting = true;
    online::AccountRequest request(online::AccountRequest::Script::Ranking, {{"top", std::to_string(Top)}});
    co_await request.Post();
    Requesting = false;
    if (!request.Arrived()) co_return;
    if (engine::Trim(request.Reply()) == wire::RankingLine::kNone) Log::Info("Any user register yet.");

    for (const Ref<Object>& row : std::exchange(currentList, {})) engine::Destroy(row);
    const auto number = kx_DataBaseUtils::ToInt;
    for (const auto& line : request.Records<wire::RankingLine>()) {
        const LoginUserInfo info{.LoginName = line.loginName,
                                 .NickName = line.nick,
                                 .Kills = number(line.kills),
                                 .Deaths = number(line.deaths),
                                 .Score = number(line.score),
                                 .UserStatus = static_cast<LoginUserInfo::Status>(number(line.role))};
        currentList.Add(engine::InstantiateUnder(RowTemplate, RankingPanel));
        currentList.back()->GetComponent<kx_RankingUIPro>()->SetInfo(info, currentList.Count());
    }
}
