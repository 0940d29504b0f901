#include "game/accounts/forms/sign_in.h"

#include "game/accounts/forms/form_checks.h"
#include "game/accounts/login/keystile.h"
#include "game/accounts/login/loading_window.h"
#include "game/accounts/session/data_base_utils.h"
#include "game/ground/localization/localization.h"
#include "online/accounts/keystile_data_base.h"

using KRTA::Passvane::RememberMeBehave;

REGISTER_COMPONENT(kx_SignIn);

void kx_SignIn::Describe(engine::Type<kx_SignIn>& type) {
    type.Field("UserNameInput", &kx_SignIn::UserNameInput, engine::Required)
        .Field("PasswordInput", &kx_SignIn::PasswordInput, engine::Required)
        .Field("RememberMeSwitch", &kx_SignIn::RememberMeSwitch)
        .Field("RememberToggle", &kx_SignIn::RememberToggle)
        .Field("LoginButton", &kx_SignIn::LoginButton, engine::Required)
        .Field("KillStatic", &kx_SignIn::KillStatic)
        .Field("Deathstatic", &kx_SignIn::Deathstatic)
        .Field("ScoreStatic", &kx_SignIn::ScoreStatic)
        .Field("PlayTimeStatic", &kx_SignIn::PlayTimeStatic)
        .Field("CoinsText", &kx_SignIn::CoinsText)
        .Field("ClanNameText", &kx_SignIn::ClanNameText)
        .Action("DoSignIn", &kx_SignIn::DoSignIn)
        .Action("PlayOffline", &kx_SignIn::PlayOffline);
}

void kx_SignIn::OnCreate() {
    const auto settings = online::kx_KeystileDataBase::Instance();
    const std::string remembered = settings->RememberCredentials();
    if (settings->rememberMeBehave == RememberMeBehave::RememberUserName)
        UserNameInput->text = engine::Split(remembered, ':')[0];
    for (const auto& toggle : {RememberMeSwitch, RememberToggle}) {
        if (toggle) toggle->isOn = !remembered.empty();
    }
}

void kx_SignIn::DoSignIn() {
    if (!kx_PassvaneLoadingWindow::Instance()->isShowing()) SignIn();
}

void kx_SignIn::PlayOffline() {
    kx_Keystile::Instance()->LoadOffline();
}

bool kx_SignIn::SignIn() {
    const auto login = kx_Keystile::Instance();
    const std::string user = UserNameInput->text, password = PasswordInput->text;
    if (!login || !PassesChecks({{user.empty(), LocalizedText("usernamefieldempty")},
                                 {password.empty(), LocalizedText("passwordfieldempty")}}))
        return false;

    login->Login(user, password);
    const auto settings = online::kx_KeystileDataBase::Instance();
    if (settings->rememberMeBehave == RememberMeBehave::RememberUserName) settings->SetRememberCredentials(user);
    if (settings->rememberMeBehave == RememberMeBehave::NoRemember)
        settings->rememberMeBehave = RememberMeBehave::RememberSession;
    return true;
}

void kx_SignIn::SetCredentials(const std::string& user, const std::string& password) {
    UserNameInput->text = user;
    PasswordInput->text = password;
}

void kx_SignIn::OnLogin(const LoginUserInfo& info) {
    if (kx_Keystile::Instance()->FrostUI) return;
    KillStatic->text = std::to_string(info.Kills);
    Deathstatic->text = std::to_string(info.Deaths);
    ScoreStatic->text = std::to_string(info.Score);
    CoinsText->text = std::to_string(info.Coins);
    PlayTimeStatic->text = kx_DataBaseUtils::TimeFormat(static_cast<float>(info.PlayTime));
    ClanNameText->Self().Parent()->SetActive(false);
}
