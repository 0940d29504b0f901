#include "game/accounts/profile/user_profile.h"

#include "game/accounts/session/data_base.h"
#include "game/accounts/session/data_base_utils.h"
#include "game/ground/localization/localization.h"
#include "online/accounts/web_request.h"

namespace {

constexpr float LogSeconds = 5.0f;
constexpr int ShortestNick = 3;

}  // namespace

REGISTER_COMPONENT(kx_UserProfile);

void kx_UserProfile::Describe(engine::Type<kx_UserProfile>& type) {
    type.Base<ProfileView>()
        .Field("ProfileNameText", &kx_UserProfile::ProfileNameText, engine::Required)
        .Field("CoinsText", &kx_UserProfile::CoinsText, engine::Required)
        .Field("BarCoinsText", &kx_UserProfile::BarCoinsText)
        .Field("ClanText", &kx_UserProfile::ClanText, engine::Required)
        .Field("LogText", &kx_UserProfile::LogText)
        .Field("ProfileWindow", &kx_UserProfile::ProfileWindow, engine::Required)
        .Field("SettingsWindow", &kx_UserProfile::SettingsWindow, engine::Required)
        .Field("ChangeNameWindow", &kx_UserProfile::ChangeNameWindow, engine::Required)
        .Field("SuccessWindow", &kx_UserProfile::SuccessWindow, engine::Required)
        .Field("ChangeNameButton", &kx_UserProfile::ChangeNameButton, engine::Required)
        .Field("CurrentPassNick", &kx_UserProfile::CurrentPassNick, engine::Required)
        .Field("NewNickInput", &kx_UserProfile::NewNickInput, engine::Required)
        .Field("CurrentPassInput", &kx_UserProfile::CurrentPassInput, engine::Required)
        .Field("NewPassInput", &kx_UserProfile::NewPassInput, engine::Required)
        .Field("RePassInput", &kx_UserProfile::RePassInput, engine::Required)
        .Action("OnSettings", &kx_UserProfile::OnSettings)
        .Action("OnProfile", &kx_UserProfile::OnProfile)
        .Action("ChangeName", &kx_UserProfile::ChangeName)
        .Action("ChangePass", &kx_UserProfile::ChangePass);
}

void kx_UserProfile::OnStart() {
    ProfileView::OnStart();
    ChangeNameButton->SetActive(online::kx_KeystileDataBase::Instance()->PlayerCanChangeNick);
}

void kx_UserProfile::ShowName(const std::string& nick) {
    ProfileView::ShowName(nick);
    ProfileNameText->text = NameText->text;
}

void kx_UserProfile::ShowAccount(const LoginUserInfo& user) {
    CoinsText->text = std::to_string(user.Coins);
    if (BarCoinsText) BarCoinsText->text = CoinsText->text;
    ClanText->Self().Parent()->SetActive(false);
    Self().SetActive(true);
}

void kx_UserProfile::OnSettings() {
    isSettingOpen = !SettingsWindow->ActiveSelf();
    SettingsWindow->SetActive(isSettingOpen);
}

void kx_UserProfile::OnProfile() {
    isOpen = !isOpen;
    ProfileWindow->SetActive(isOpen);
    if (isOpen) return OnLogin();
    isSettingOpen = false;
    SettingsWindow->SetActive(false);
    ChangeNameWindow->SetActive(false);
}

void kx_UserProfile::SetLog(const std::string& text) {
    if (!LogText) return;
    LogText->text = text;
    CancelInvoke();
    Invoke("ClearLog", LogSeconds, [this] { LogText->text.clear(); });
}

void kx_UserProfile::Refuse(const std::string& reason) {
    Log::Info("{}", reason);
    SetLog(reason);
}

void kx_UserProfile::ChangeName() {
    if (!kx_DataBase::Instance()) return;
    const std::string nick = engine::Trim(NewNickInput->text);
    if (CurrentPassNick->text != kx_DataBase::Instance()->CacheAccessToken)
        return Refuse(LocalizedText("passwordnomatch"));
    if (nick.empty()) return Refuse(LocalizedText("nicknameblank"));
    if (engine::TextLength(nick) < ShortestNick) return Refuse(LocalizedText("nicknameshort"));
    StartRoutine(SendNick(nick));
}

Routine kx_UserProfile::SendNick(std::string nick) {
    LoginUserInfo& user = kx_DataBase::Instance()->LocalUser;
    online::AccountRequest request(online::AccountRequest::Script::DataBase,
                                   {{"name", user.LoginName},
                                    {"nick", nick},
                                    {"typ", "4"},
                                    {"hash", kx_DataBaseUtils::SessionHash(user.LoginName)}});
    co_await request.Post();
    if (!request.Says("successcn")) co_return request.LogRefusal();
    user.NickName = nick;
    kx_DataBase::OnUpdateData(user);
    Log::Info("Change nick name!");
    CurrentPassNick->text.clear();
    SuccessWindow->SetActive(true);
}

void kx_UserProfile::ChangePass() {
    if (!kx_DataBase::Instance()) return;
    const int shortest = online::kx_KeystileDataBase::Instance()->MinPasswordLenght;
    if (CurrentPassInput->text != kx_DataBase::Instance()->CacheAccessToken)
        return Refuse(LocalizedText("passwordnomatch"));
    if (NewPassInput->text != RePassInput->text) return Refuse(LocalizedText("newpasswordnomatch"));
    if (engine::TextLength(NewPassInput->text) < shortest)
        return Refuse(engine::Format(LocalizedText("passwordtooshort"), shortest));
    StartRoutine(SendPassword(CurrentPassInput->text, NewPassInput->text));
}

Routine kx_UserProfile::SendPassword(std::string current, std::string wanted) {
    const std::string id = std::to_string(kx_DataBase::Instance()->LocalUser.ID);
    online::AccountRequest request(
        online::AccountRequest::Script::ChangePassword,
        {{"id", id}, {"password", current}, {"newpassword", wanted}, {"hash", kx_DataBaseUtils::AppHash(id)}});
    co_await request.PostEnveloped();
    if (!request.Arrived()) SetLog("Error: " + request.WWW.error);
    if (!request.Says("success")) co_return;
    Log::Info("Change password!");
    kx_DataBase::Instance()->RememberPassword(wanted);
    CurrentPassInput->text = NewPassInput->text = RePassInput->text = "";
    SuccessWindow->SetActive(true);
}
