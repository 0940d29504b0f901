#include "engine/ui/widgets.h"
#include "game/accounts/session/data_base_utils.h"
#include "game/accounts/session/login_user_info.h"
#include "game/ground/localization/localization.h"
#include "online/accounts/web_request.h"

/// The staff's tool to look an account up, ban it, lift the ban and change its role.
class kx_BanManagerPro : public engine::Component {
public:
    static void Describe(engine::Type<kx_BanManagerPro>& type);
    static std::string Md5Sum(std::string_view input) { return kx_DataBaseUtils::Md5Sum(input); }

    void Search();
    void Ban();
    void UnBan();
    void ChangeStatus(int newstatus);
    void LoadLevel(const std::string& scene) { kx_DataBaseUtils::LoadLevel(scene); }
    void ShowUserInfo(const LoginUserInfo& info);

    Ref<engine::InputField> SearchInput, ReasonText;
    Ref<engine::Text> UserNameText, KillsText, ScoreText, DeathsText, PlayTimeText, IPText, StatusText, LogText;
    /// The reason, the ban button and the button that lifts a ban.
    std::array<Ref<Object>, 3> BanUI;
    /// By the role's number.
    List<Ref<engine::Button>> StatusButtons;
    Ref<Object> LoadingUI;

private:
    using Status = LoginUserInfo::Status;

    void OnCreate() override;
    static online::AccountRequest Request(online::AccountRequest::Script script, const std::string& name,
                                          wire::Form form);
    Routine Post(online::AccountRequest& request);
    Routine LookUp(std::string name);
    Routine SendBan(bool ban);
    Routine SendStatus(Status status);
    void ShowRefusal(const online::AccountRequest& request);
    void ShowStatus(const std::string& status) {
        StatusText->text = engine::Format(LocalizedText("banshowstatus"), status);
    }
    void ShowControls(Status status);

    std::optional<LoginUserInfo> CurrentUser;
    bool isRequesting = false;
};

REGISTER_COMPONENT(kx_BanManagerPro);

void kx_BanManagerPro::Describe(engine::Type<kx_BanManagerPro>& type) {
    type.Field("SearchInput", &kx_BanManagerPro::SearchInput, engine::Required)
        .Field("ReasonText", &kx_BanManagerPro::ReasonText, engine::Required)
        .Field("UserNameText", &kx_BanManagerPro::UserNameText, engine::Required)
        .Field("KillsText", &kx_BanManagerPro::KillsText, engine::Required)
        .Field("ScoreText", &kx_BanManagerPro::ScoreText, engine::Required)
        .Field("DeathsText", &kx_BanManagerPro::DeathsText, engine::Required)
        .Field("PlayTimeText", &kx_BanManagerPro::PlayTimeText, engine::Required)
        .Field("IPText", &kx_BanManagerPro::IPText, engine::Required)
        .Field("StatusText", &kx_BanManagerPro::StatusText, engine::Required)
        .Field("LogText", &kx_BanManagerPro::LogText, engine::Required)
        .Field("BanUI", &kx_BanManagerPro::BanUI)
        .Field("StatusButtons", &kx_BanManagerPro::StatusButtons)
        .Field("LoadingUI", &kx_BanManagerPro::LoadingUI, engine::Required)
        .Action("Search", &kx_BanManagerPro::Search)
        .Action("Ban", &kx_BanManagerPro::Ban)
        .Action("UnBan", &kx_BanManagerPro::UnBan)
        .Action("ChangeStatus", &kx_BanManagerPro::ChangeStatus)
        .Action("LoadLevel", &kx_BanManagerPro::LoadLevel);
}

void kx_BanManagerPro::OnCreate() {
    for (const auto& control : BanUI) control->SetActive(false);
    for (const auto& button : StatusButtons) button->Self().SetActive(false);
    LoadingUI->SetActive(false);
}

online::AccountRequest kx_BanManagerPro::Request(online::AccountRequest::Script script, const std::string& name,
                                                 wire::Form form) {
    form.insert(form.begin(), {"name", name});
    form.emplace_back("hash", kx_DataBaseUtils::SessionHash(name));
    return online::AccountRequest(script, std::move(form));
}

Routine kx_BanManagerPro::Post(online::AccountRequest& request) {
    isRequesting = true;
    LoadingUI->SetActive(true);
    co_await request.Post();
    isRequesting = false;
    LoadingUI->SetActive(false);
}

void kx_BanManagerPro::ShowRefusal(const online::AccountRequest& request) {
    request.LogRefusal();
    if (request.Arrived()) LogText->text = engine::EscapeRichText(request.Reply());
}

void kx_BanManagerPro::ShowControls(Status status) {
    const bool banned = status == Status::Banned;
    BanUI[0]->SetActive(!banned);
    BanUI[1]->SetActive(!banned);
    BanUI[2]->SetActive(banned);
    for (int role = 0; role < StatusButtons.Count(); ++role) {
        StatusButtons[role]->Self().SetActive(!banned);
        StatusButtons[role]->interactable = role != static_cast<int>(status);
    }
}

void kx_BanManagerPro::ShowUserInfo(const LoginUserInfo& info) {
    UserNameText->text = engine::Format(LocalizedText("banshowname"), engine::EscapeRichText(info.NickName));
    KillsText->text = engine::Format(LocalizedText("banshowkills"), info.Kills);
    DeathsText->text = engine::Format(LocalizedText("banshowdeaths"), info.Deaths);
    ScoreText->text = engine::Format(LocalizedText("banshowscore"), info.Score);
    IPText->text = engine::Format("<b>IP:</b> {0}", engine::EscapeRichText(info.IP));
    PlayTimeText->text =
        engine::Format("<b>Play Time:</b> {0}", kx_DataBaseUtils::TimeFormat(static_cast<float>(info.PlayTime)));
    ShowStatus(engine::EnumName(info.UserStatus));
}

void kx_BanManagerPro::Search() {
    if (!SearchInput->text.empty() && !isRequesting) StartRoutine(LookUp(SearchInput->text));
}

Routine kx_BanManagerPro::LookUp(std::string name) {
    online::AccountRequest request = Request(online::AccountRequest::Script::RequestUser, name, {{"type", "2"}});
    co_await Post(request);
    const auto found = request.Record<wire::AccountLookUp>();
    if (!found) co_return ShowRefusal(request);
    const auto number = kx_DataBaseUtils::ToInt;
    CurrentUser = LoginUserInfo{.LoginName = found->loginName,
                                .NickName = found->nick,
                                .Kills = number(found->kills),
                                .Deaths = number(found->deaths),
                                .Score = number(found->score),
                                .PlayTime = number(found->playTime),
                                .IP = found->address,
                                .UserStatus = static_cast<Status>(number(found->role))};
    ShowUserInfo(*CurrentUser);
    LogText->text = LocalizedText("banobtained");
    ShowControls(CurrentUser->UserStatus);
}

void kx_BanManagerPro::Ban() {
    if (!CurrentUser) return LogText->SetText(LocalizedText("bannouser"));
    if (ReasonText->text.empty()) {
        Log::Info("Need have an reason to ban, no?");
        return LogText->SetText(LocalizedText("banneedsreason"));
    }
    if (!isRequesting) StartRoutine(SendBan(true));
}

void kx_BanManagerPro::UnBan() {
    if (!CurrentUser) return LogText->SetText(LocalizedText("bannouser"));
    if (!isRequesting) StartRoutine(SendBan(false));
}

Routine kx_BanManagerPro::SendBan(bool ban) {
    wire::Form form = {{"mBy", "Admin"}, {"type", ban ? "1" : "2"}};
    if (ban) form.insert(form.begin(), {{"reason", ReasonText->text}, {"myIP", CurrentUser->IP}});
    online::AccountRequest request = Request(online::AccountRequest::Script::Ban, CurrentUser->LoginName, form);
    co_await Post(request);
    if (!request.Says("success")) co_return ShowRefusal(request);
    ShowStatus(LocalizedText(ban ? "banstatusbanned" : "banstatusnormal"));
    LogText->text = LocalizedText(ban ? "userbanned" : "userunbanned");
    ShowControls(ban ? Status::Banned : Status::NormalUser);
}

void kx_BanManagerPro::ChangeStatus(int newstatus) {
    if (CurrentUser) StartRoutine(SendStatus(static_cast<Status>(newstatus)));
}

Routine kx_BanManagerPro::SendStatus(Status status) {
    for (const auto& button : StatusButtons) button->interactable = false;
    const std::string name = CurrentUser->LoginName;
    online::AccountRequest request = Request(online::AccountRequest::Script::Ban, name,
                                             {{"status", std::to_string(static_cast<int>(status))}, {"type", "3"}});
    co_await Post(request);
    if (request.Says("update")) {
        ShowControls(status);
        ShowStatus(engine::EnumName(status));
    } else if (request.Arrived()) {
        Log::Info("Can't update status for: {} error: {}", name, request.Reply());
        LogText->text = engine::EscapeRichText(request.Reply());
    }
}
