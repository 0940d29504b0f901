#include "engine/platform/preferences.h"
#include "game/accounts/profile/ranking.h"
#include "game/accounts/profile/user_profile.h"
#include "game/accounts/services/level_manager.h"
#include "game/accounts/session/data_base.h"
#include "game/accounts/session/data_base_utils.h"
#include "game/ground/localization/localization.h"
#include "online/accounts/keystile_data_base.h"

void ProfileView::Describe(engine::Type<ProfileView>& type) {
    type.Field("NameText", &ProfileView::NameText, engine::Required)
        .Field("ScoreText", &ProfileView::ScoreText, engine::Required)
        .Field("KillsText", &ProfileView::KillsText, engine::Required)
        .Field("DeathsText", &ProfileView::DeathsText, engine::Required)
        .Field("PlayTimeText", &ProfileView::PlayTimeText, engine::Required)
        .Field("OnSignOut", &ProfileView::OnSignOut)
        .Action("OnLogin", &ProfileView::OnLogin)
        .Action("SignOut", &ProfileView::SignOut)
        .Action("OpenRanking", &ProfileView::OpenRanking);
}

void ProfileView::OnStart() {
    const auto session = kx_DataBase::Instance();
    session && session->isLogged ? OnLogin() : ShowName(engine::Preferences::GetString("krta.game.username"));
}

void ProfileView::OnEnable() {
    kx_DataBase::OnUpdateData.Add(this, [this](const LoginUserInfo&) { OnLogin(); });
}

void ProfileView::OnDisable() {
    kx_DataBase::OnUpdateData.RemoveAll(this);
}

void ProfileView::OnLogin() {
    if (!kx_DataBase::Instance()) return;
    const LoginUserInfo& user = kx_DataBase::Instance()->LocalUser;
    // A guest keeps the name that he chose in the lobby.
    ShowName(user.NickName.empty() ? engine::Preferences::GetString("krta.game.username") : user.NickName);
    ScoreText->text = std::to_string(user.Score);
    KillsText->text = std::to_string(user.Kills);
    DeathsText->text = std::to_string(user.Deaths);
    PlayTimeText->text = kx_DataBaseUtils::TimeFormat(static_cast<float>(user.PlayTime));
    ShowAccount(user);
}

void ProfileView::ShowName(const std::string& nick) {
    NameText->text = engine::EscapeRichText(nick);
}

void ProfileView::SignOut() {
    if (const auto session = kx_DataBase::Instance()) session->SignOut();
    online::kx_KeystileDataBase::Instance()->DeleteRememberCredentials();
    OnSignOut();
    kx_DataBaseUtils::LoadLevel(0);
}

void ProfileView::OpenRanking() {
    if (const auto ranking = engine::FindFirst<kx_RankingPro>()) ranking->Open();
}

REGISTER_COMPONENT(kx_UserProfileField);

void kx_UserProfileField::Describe(engine::Type<kx_UserProfileField>& type) {
    type.Base<ProfileView>()
        .Field("LevelText", &kx_UserProfileField::LevelText, engine::Required)
        .Field("KillsDeathText", &kx_UserProfileField::KillsDeathText, engine::Required)
        .Field("LevelIcon", &kx_UserProfileField::LevelIcon, engine::Required)
        .Field("ProgressSlider", &kx_UserProfileField::ProgressSlider, engine::Required);
}

void kx_UserProfileField::ShowAccount(const LoginUserInfo& user) {
    const auto levels = kx_LevelManager::Instance();
    const LevelInfo& level = levels->GetLevel(user.Score);
    LevelIcon->SetSprite(level.Icon);
    LevelText->text = level.Label();
    ScoreText->text = engine::Format("{0} ({1} XP)", level.Label(), user.Score);
    ProgressSlider->fill = levels->ProgressOf(user.Score);
    const double ratio = static_cast<double>(user.Kills) / std::max(user.Deaths, 1);
    KillsDeathText->text = engine::ToString(std::nearbyint(ratio * 100) / 100);
}
