#include "game/accounts/login/keystile.h"

#include "engine/animation/animator.h"
#include "engine/platform/credential_store.h"
#include "engine/ui/widgets.h"
#include "game/accounts/forms/sign_in.h"
#include "game/accounts/login/ban_system.h"
#include "game/accounts/login/loading_window.h"
#include "game/accounts/login/panel_switcher.h"
#include "game/accounts/session/data_base.h"
#include "game/accounts/session/data_base_utils.h"
#include "game/ground/localization/localization.h"
#include "game/ground/settings/game_data.h"
#include "game/ground/settings/offline_state.h"
#include "game/ground/utility/utility_helper.h"
#include "game/player/input/input.h"
#include "online/accounts/encrypt_controller.h"
#include "online/accounts/web_request.h"

namespace {

constexpr float ConnectingSpeed = 0.04f, OfflineSpeed = 0.01f, FadeSpeed = 2.0f;
/// Two lines, a user name and a password, put there by whoever set the device up.
constexpr const char* ProvisionedAccount = "credentials";

std::string Localized(std::string_view key) {
    return kx_Localization::Instance()->GetText(key);
}

}  // namespace

REGISTER_COMPONENT(kx_Keystile);

void kx_Keystile::Describe(engine::Type<kx_Keystile>& type) {
    type.Field("FrostUI", &kx_Keystile::FrostUI)
        .Field("wrongAnimator", &kx_Keystile::wrongAnimator)
        .Field("ErrorText", &kx_Keystile::ErrorText)
        .Field("PanelManager", &kx_Keystile::PanelManager)
        .Field("Panels", &kx_Keystile::Panels)
        .Field("LoadingUI", &kx_Keystile::LoadingUI)
        .Field("SessionTemplate", &kx_Keystile::SessionTemplate, engine::Required)
        .Field("TermsAndConditions", &kx_Keystile::TermsAndConditions, engine::Required)
        .Field("AdminPanelButon", &kx_Keystile::AdminPanelButon, engine::Required)
        .Field("ClanButton", &kx_Keystile::ClanButton)
        .Field("OutdatedUI", &kx_Keystile::OutdatedUI, engine::Required)
        .Field("RetryUI", &kx_Keystile::RetryUI, engine::Required)
        .Field("PanelAnim", &kx_Keystile::PanelAnim)
        .Field("LogText", &kx_Keystile::LogText)
        .Field("LoginSuccessText", &kx_Keystile::LoginSuccessText, engine::Required)
        .Field("FadeAlpha", &kx_Keystile::FadeAlpha, engine::Required)
        .Field("OnLogin", &kx_Keystile::OnLogin)
        .Field("OnLogOut", &kx_Keystile::OnLogOut)
        .Field("isLogin", &kx_Keystile::isLogin, engine::Transient)
        .Action("ManualStart", &kx_Keystile::ManualStart)
        .Action("PlayAsGuest", &kx_Keystile::PlayAsGuest)
        .Action("LoadOffline", &kx_Keystile::LoadOffline)
        .Action("Continue", &kx_Keystile::Continue)
        .Action("SignOut", &kx_Keystile::SignOut)
        .Action("Exit", &kx_Keystile::Exit)
        .Action("LoadAdminPanel", &kx_Keystile::LoadAdminPanel)
        .Action("LoadClanMenu", &kx_Keystile::LoadClanMenu)
        .Action("ShowTerms", &kx_Keystile::ShowTerms)
        .Action("ChangePanel", &kx_Keystile::ChangePanel);
}

void kx_Keystile::OnCreate() {
    if (!kx_DataBase::Instance()) engine::Instantiate(SessionTemplate);
    DataBase = kx_DataBase::Instance();
    Ban = engine::FindFirst<kx_BanSystem>();
    SignIn = GetComponentInChildren<kx_SignIn>(engine::Inactive::Include);
    AdminPanelButon->SetActive(false);
    if (ClanButton) ClanButton->SetActive(false);
    kx_Input::SetUpScene();
    kx_UtilityHelper::LockCursor(false);
}

void kx_Keystile::OnStart() {
    ChangePanel(SignInPanel);
    SetRequesting(false);
    Connect();
}

void kx_Keystile::Connect() {
    SetLogText(LocalizedText("connectingtoserver"), ConnectingSpeed);
    // The routine runs on this component, so the answer never comes to a login scene that has gone.
    online::EncryptController::Instance()->InitRSA(
        *this, [this](bool confirmed) { confirmed ? StartSequence() : ShowOffline(); });
}

void kx_Keystile::ManualStart() {
    RetryUI->SetActive(false);
    online::EncryptController::Instance()->IsConfirmed() ? StartSequence() : Connect();
}

void kx_Keystile::ShowOffline() {
    SetLogText(Localized("appeartobeoffline"), OfflineSpeed);
    kx_PassvaneLoadingWindow::Instance()->SetActive(false);
    RetryUI->SetActive(true);
}

void kx_Keystile::ShowProgress(const std::string& text) {
    FrostUI ? SetLogText(text) : kx_PassvaneLoadingWindow::Instance()->SetText(text);
}

Routine kx_Keystile::Init() {
    const auto settings = online::kx_KeystileDataBase::Instance();
    const auto window = kx_PassvaneLoadingWindow::Instance();
    if (!FrostUI) window->SetActive(true);
    if (!kx_GameData::isDataCached) co_await kx_GameData::AsyncLoadData();

    online::AccountRequest request(online::AccountRequest::Script::Init);
    co_await request.Get();
    const auto reply = request.Record<wire::InitReply>();
    if (!reply) co_return ShowOffline();
    if (settings->FullLogs) Log::Info("IP Result: {}", request.Reply());
    currentIP = reply->address;
    ClearLogText();

    const std::string version = kx_GameData::Instance()->GameVersion;
    if (settings->CheckGameVersion && version != reply->gameVersion) {
        OutdatedUI->SetActive(true);
        window->SetActive(false);
        Log::Warning("Outdated version: {} - {}", version, reply->gameVersion);
    } else if (settings->DetectBan) {
        Ban->Process();
    } else {
        OpenSignIn(Localized("authenticating"));
    }
}

void kx_Keystile::OpenSignIn(const std::string& authenticating) {
    SignIn->LoginButton->interactable = true;
    if (CheckSessionCredentials()) return ShowProgress(authenticating);

    const auto window = kx_PassvaneLoadingWindow::Instance();
    window->SetActive(false);
    const auto lines = engine::Split(engine::CredentialStore::Get(ProvisionedAccount).value_or(""), '\n');
    if (lines.Count() >= 2) Login(lines[0], lines[1]);
    if (!kx_Input::isGamePad()) return;
    window->SetText(Localized("controller_warning"));
    window->SetActive(true);
    window->StartHideCountdown();
}

bool kx_Keystile::CheckSessionCredentials() {
    const auto settings = online::kx_KeystileDataBase::Instance();
    const std::string remembered = settings->RememberCredentials();
    if (remembered.empty()) return false;
    const auto colon = remembered.find(':');
    if (colon == remembered.npos) {
        settings->DeleteRememberCredentials();
        return false;
    }
    SignIn->SetCredentials(remembered.substr(0, colon), remembered.substr(colon + 1));
    return SignIn->SignIn();
}

void kx_Keystile::SetLogText(const std::string& text, float duration) {
    if (text.empty()) return;
    if (!ErrorText) return LogText->SetText(text);
    ErrorText->text = text;
    wrongAnimator->Self().SetActive(true);
    wrongAnimator->SetFloat("SpeedFactor", duration == 0 ? 1.0f : duration);
    wrongAnimator->Play("Notification In");
}

void kx_Keystile::ClearLogText() {
    if (LogText) LogText->text.clear();
    if (wrongAnimator) wrongAnimator->Self().SetActive(false);
}

void kx_Keystile::ChangePanel(int id) {
    if (FrostUI) return;
    panelChange_.Stop();
    panelChange_ = StartRoutine(SwitchPanel(id));
}

Routine kx_Keystile::SwitchPanel(int id) {
    Log::Info("Switching to {}", id);
    PanelAnim->Play("change");
    co_await engine::Seconds(PanelAnim->CurrentState().length / 2);
    PanelSwitcher::ShowOnly(Panels, id);
}

void kx_Keystile::Continue() {
    if (wrongAnimator) wrongAnimator->Self().SetActive(false);
    if (!sceneChange_.IsRunning())
        sceneChange_ = StartRoutine(FadeTo(online::kx_KeystileDataBase::Instance()->OnLoginLoadLevel));
}

void kx_Keystile::PlayAsGuest() {
    // A refused sign-in or an earlier offline visit must not keep a guest from the server.
    OfflineState::PlayWithoutService(false);
    DataBase->isGuest = true;
    Continue();
}

void kx_Keystile::LoadOffline() {
    OfflineState::PlayWithoutService(true);
    DataBase->isGuest = true;
    if (!sceneChange_.IsRunning())
        sceneChange_ = StartRoutine(FadeTo(online::kx_KeystileDataBase::Instance()->OfflineLoadLevel));
}

Routine kx_Keystile::FadeTo(std::string scene) {
    while (FadeAlpha->alpha < 1) {
        FadeAlpha->alpha += FadeSpeed * Time::Delta();
        co_await engine::NextFrame();
    }
    kx_DataBaseUtils::LoadLevel(scene);
}

void kx_Keystile::SignOut() {
    DataBase->SignOut();
    isLogin = false;
    online::kx_KeystileDataBase::Instance()->DeleteRememberCredentials();
    SignIn->ResetFields();
    ClearLogText();
    ChangePanel(SignInPanel);
    OnLogOut();
    AdminPanelButon->SetActive(false);
}

void kx_Keystile::LoadAdminPanel() {
    kx_DataBaseUtils::LoadLevel("AdminPanel");
}
void kx_Keystile::LoadClanMenu() {
    kx_DataBaseUtils::LoadLevel("ClanMenu");
}
