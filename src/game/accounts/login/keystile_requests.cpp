#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "game/accounts/forms/sign_in.h"
#include "game/accounts/login/ban_system.h"
#include "game/accounts/login/keystile.h"
#include "game/accounts/login/loading_window.h"
#include "game/accounts/login/panel_switcher.h"
#include "game/accounts/session/data_base.h"
#include "game/accounts/session/data_base_utils.h"
#include "game/ground/localization/localization.h"
#include "game/ground/settings/game_data.h"
#include "online/accounts/web_request.h"
#include "wire/account_protocol.h"

namespace {

using Script = online::AccountRequest::Script;
using wire::AccountError;

constexpr float CheckMailSpeed = 0.04f, WelcomeSeconds = 1.0f;

void LogSignInReply(const std::string& reply) {
    constexpr int SessionKeyField = wire::PlaceOf(&wire::SignInReply::sessionKey);
    auto fields = engine::Split(reply, '|');
    if (fields.HasIndex(SessionKeyField)) fields[SessionKeyField].clear();
    Log::Info("Login Result: {}", engine::Join(fields, "|"));
}

}  // namespace

bool kx_Keystile::CanRequest() const {
    return !isRequesting && online::kx_KeystileDataBase::Instance();
}

void kx_Keystile::SetRequesting(bool requesting) {
    isRequesting = requesting;
    if (requesting) ClearLogText();
    if (!FrostUI) LoadingUI->SetActive(requesting);
}

void kx_Keystile::Login(const std::string& user, const std::string& pass) {
    if (CanRequest()) StartRoutine(SendSignIn(user, pass));
}

Routine kx_Keystile::SendSignIn(std::string user, std::string pass) {
    const auto settings = online::kx_KeystileDataBase::Instance();
    const auto game = kx_GameData::Instance();
    SetRequesting(true);
    game->offlineMode = false;
    online::AccountRequest request(Script::Login, {{"name", user}, {"password", pass}});
    co_await request.PostEnveloped();
    if (settings->FullLogs) LogSignInReply(request.Reply());

    if (DataBase->AcceptSignIn(request, currentIP, pass)) {
        LocalUserInfo = DataBase->LocalUser;
        SignIn->OnLogin(LocalUserInfo);
        SetLogText(kx_Localization::Instance()->GetText("signinsuccess"));
        game->GlobalOffline = false;
        if (settings->DetectBan && Ban->CheckBanAccount(LocalUserInfo.LoginName)) {
            ClearLogText();
            co_return DataBase->SignOut();
        }

        isLogin = true;
        OnLogin();
        settings->SetRememberCredentials(user + ":" + pass);
        co_await engine::Seconds(WelcomeSeconds);
        if (settings->AutomaticallyLoadScene) {
            Continue();
        } else {
            LoginSuccessText->text =
                engine::Format("Welcome <b>{0}</b>", engine::EscapeRichText(LocalUserInfo.NickName));
            AdminPanelButon->SetActive(LocalUserInfo.IsStaff());
            ChangePanel(WelcomePanel);
        }
    } else {
        // A reply that cannot be read may still hold the session key, which is not for the screen.
        if (request.Arrived()) ErrorType(engine::Split(request.Reply(), '|')[0]);
        if (!request.Arrived()) SetLogText(kx_Localization::Instance()->GetText("appeartobeoffline"));
        game->offlineMode = true;
    }
    kx_PassvaneLoadingWindow::Instance()->SetActive(false);
    SetRequesting(false);
}

Routine kx_Keystile::Send(online::AccountRequest request, std::function<void()> succeeded, const char* logName) {
    SetRequesting(true);
    co_await request.PostEnveloped();
    SetRequesting(false);
    if (!request.Arrived()) co_return SetLogText(kx_Localization::Instance()->GetText("appeartobeoffline"));
    if (logName && online::kx_KeystileDataBase::Instance()->FullLogs)
        Log::Info("{} Result: {}", logName, request.Reply());
    request.Says("success") ? succeeded() : ErrorType(request.Reply());
}

void kx_Keystile::SinUp(const std::string& user, const std::string& nick, const std::string& pass,
                        const std::string& email) {
    if (!CanRequest()) return;
    const auto settings = online::kx_KeystileDataBase::Instance();
    const online::AccountRequest request(Script::Register,
                                         {{"name", user},
                                          {"nick", nick},
                                          {"password", pass},
                                          {"kills", "0"},
                                          {"deaths", "0"},
                                          {"score", "0"},
                                          {"coins", std::to_string(kx_GameData::Instance()->VirtualCoins.InitialCoins)},
                                          {"email", email.empty() ? "none" : email},
                                          {"multiemail", settings->CanRegisterSameEmail ? "1" : "0"},
                                          {"emailVerification", settings->RequiredEmailVerification ? "0" : "1"},
                                          {"uIP", currentIP},
                                          {"hash", kx_DataBaseUtils::AppHash(user + pass)}});
    const auto registered = [this, user, pass] {
        SetLogText(LocalizedText("registersuccess"));
        if (FrostUI) return Login(user, pass);
        // The sign-in form waits with the new account's name and password, so that one press signs it in.
        if (SignIn) SignIn->SetCredentials(user, pass);
        ChangePanel(RegisteredPanel);
    };
    StartRoutine(Send(request, registered, "Register"));
}

void kx_Keystile::RequestNewPassword(const std::string& user, const std::string& email) {
    if (!CanRequest()) return;
    const online::AccountRequest request(
        Script::ResetPassword,
        {{"name", user}, {"email", email}, {"step", "1"}, {"hash", kx_DataBaseUtils::AppHash(email)}});
    StartRoutine(Send(request, [this] {
        SetLogText(LocalizedText("checkemailkey"), CheckMailSpeed);
        ChangePanel(ResetCodePanel);
    }));
}

void kx_Keystile::ResetPassword(const std::string& user, const std::string& pass, const std::string& key) {
    if (!CanRequest()) return;
    const online::AccountRequest request(
        Script::ResetPassword,
        {{"name", user}, {"password", pass}, {"key", key}, {"step", "2"}, {"hash", kx_DataBaseUtils::AppHash(user)}});
    StartRoutine(Send(request, [this] {
        SetLogText(LocalizedText("resetsuccess"));
        if (FrostUI) PanelManager->OpenPanel(SignInPanel);
        ChangePanel(SignInPanel);
    }));
}

void kx_Keystile::ChangePassword(const std::string& pass, const std::string& newpass) {
    if (!CanRequest()) return;
    if (!isLogin) return SetLogText(LocalizedText("needloginchange"));
    const std::string id = std::to_string(LocalUserInfo.ID);
    const online::AccountRequest request(
        Script::ChangePassword,
        {{"id", id}, {"password", pass}, {"newpassword", newpass}, {"hash", kx_DataBaseUtils::AppHash(id)}});
    StartRoutine(Send(request, [this, newpass] {
        DataBase->RememberPassword(newpass);
        SetLogText(LocalizedText("passwordchanged"));
        ChangePanel(WelcomePanel);
    }));
}

void kx_Keystile::ErrorType(const std::string& reply) {
    // By the server's error code, from 1.
    static const List<const char*> Texts = {"errorwrongcredentials",  "errorwrongcredentials",
                                            "errorusertaken",         "errorinvalidemail",
                                            "erroremailtaken",        "erroremailunsent",
                                            "errornotactive",         "errorusernotfound",
                                            "erroruseremailmismatch", nullptr,
                                            "errornotallowed",        nullptr,
                                            "errortoomanyattempts"};
    const auto code = engine::ParseInt(reply);
    if (!code) return SetLogText(engine::Format(LocalizedText("errorunknown"), engine::EscapeRichText(reply)));
    if (code == static_cast<int>(AccountError::WrongResetCode))
        return SetLogText(LocalizedText(FrostUI ? "invalidresetkey" : "wrongresetkey"));
    SetLogText(Texts.HasIndex(*code - 1L) && Texts[*code - 1] ? LocalizedText(Texts[*code - 1])
                                                              : engine::Format(LocalizedText("errorundefined"), reply));
    if (code == static_cast<int>(AccountError::NotVerified)) ChangePanel(VerifyPanel);
}
