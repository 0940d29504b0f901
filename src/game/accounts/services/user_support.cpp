#include "engine/ui/widgets.h"
#include "game/accounts/login/keystile.h"
#include "game/accounts/session/data_base.h"
#include "game/accounts/session/data_base_utils.h"
#include "game/ground/localization/localization.h"
#include "online/accounts/web_request.h"

/// The player's support ticket, in a panel that slides in from the screen's edge.
class kx_UserSupportMenu : public engine::Component {
public:
    static void Describe(engine::Type<kx_UserSupportMenu>& type);

    virtual void OnLogin();
    void Send();
    void CheckTexts();
    void CloseTicket() { StartRoutine(Close()); }
    void Show();

    float WindowSize = 141.0f;
    float ShowSpeed = 100.0f;
    Ref<Object> ReplyWindow, Loading;
    Ref<engine::InputField> TitleInput, ContentInput;
    Ref<engine::Button> SummitButton, CloseButton;
    Ref<engine::Text> MessageText, ReplyText;
    Ref<engine::RectTransform> WindowTransform;

protected:
    void OnCreate() override { Clear(); }
    // The menu opens with the session signed in already; the login scene tells its window itself.
    void OnStart() override {
        if (kx_DataBase::SignedIn()) OnLogin();
    }
    void Clear();
    virtual void Announce(const std::string&) {}

private:
    static online::AccountRequest Request(wire::Form form);
    Routine Post(online::AccountRequest& request);
    Routine Submit(std::string title, std::string message);
    Routine Check();
    Routine Close();
    Routine Slide();
    void ShowTicket(const std::string& message, const std::string& reply);

    bool sending = false;
    bool ShowWindow = false;
    int PendingReplyID = 0;
    engine::RoutineHandle slide_;
};

/// The same in the login scene, covered while nobody is signed in.
class kx_UserSupport : public kx_UserSupportMenu {
public:
    static void Describe(engine::Type<kx_UserSupport>& type);

    void OnLogin() override {
        LoginBlock->SetActive(false);
        kx_UserSupportMenu::OnLogin();
    }
    void OnLogOut() {
        LoginBlock->SetActive(true);
        Clear();
    }

    Ref<Object> LoginBlock;

private:
    void OnCreate() override { OnLogOut(); }
    void Announce(const std::string& text) override { kx_Keystile::Instance()->SetLogText(text); }
};

REGISTER_COMPONENT(kx_UserSupportMenu);
REGISTER_COMPONENT(kx_UserSupport);

void kx_UserSupportMenu::Describe(engine::Type<kx_UserSupportMenu>& type) {
    type.Field("WindowSize", &kx_UserSupportMenu::WindowSize)
        .Field("ShowSpeed", &kx_UserSupportMenu::ShowSpeed)
        .Field("ReplyWindow", &kx_UserSupportMenu::ReplyWindow, engine::Required)
        .Field("TitleInput", &kx_UserSupportMenu::TitleInput, engine::Required)
        .Field("ContentInput", &kx_UserSupportMenu::ContentInput, engine::Required)
        .Field("SummitButton", &kx_UserSupportMenu::SummitButton, engine::Required)
        .Field("CloseButton", &kx_UserSupportMenu::CloseButton, engine::Required)
        .Field("MessageText", &kx_UserSupportMenu::MessageText, engine::Required)
        .Field("ReplyText", &kx_UserSupportMenu::ReplyText, engine::Required)
        .Field("Loading", &kx_UserSupportMenu::Loading, engine::Required)
        .Field("WindowTransform", &kx_UserSupportMenu::WindowTransform, engine::Required)
        .Action("OnLogin", &kx_UserSupportMenu::OnLogin)
        .Action("Send", &kx_UserSupportMenu::Send)
        .Action("CheckTexts", &kx_UserSupportMenu::CheckTexts)
        .Action("CloseTicket", &kx_UserSupportMenu::CloseTicket)
        .Action("Show", &kx_UserSupportMenu::Show);
}

void kx_UserSupport::Describe(engine::Type<kx_UserSupport>& type) {
    type.Base<kx_UserSupportMenu>()
        .Field("LoginBlock", &kx_UserSupport::LoginBlock, engine::Required)
        .Action("OnLogOut", &kx_UserSupport::OnLogOut);
}

void kx_UserSupportMenu::Clear() {
    StopRoutine("request");
    sending = false;
    PendingReplyID = 0;
    ReplyWindow->SetActive(false);
    Loading->SetActive(false);
    SummitButton->interactable = CloseButton->interactable = false;
    MessageText->text = ReplyText->text = TitleInput->text = ContentInput->text = "";
}

void kx_UserSupportMenu::OnLogin() {
    if (kx_DataBase::SignedIn()) StartRoutine("request", Check());
}

void kx_UserSupportMenu::CheckTexts() {
    constexpr int ShortestTitle = 3, ShortestMessage = 14;
    SummitButton->interactable = engine::TextLength(TitleInput->text) >= ShortestTitle &&
                                 engine::TextLength(ContentInput->text) >= ShortestMessage;
}

void kx_UserSupportMenu::Send() {
    if (sending || !kx_DataBase::SignedIn() || TitleInput->text.empty() || ContentInput->text.empty()) return;
    StartRoutine("request", Submit(TitleInput->text, ContentInput->text));
}

online::AccountRequest kx_UserSupportMenu::Request(wire::Form form) {
    const std::string& nick = kx_DataBase::Instance()->LocalUser.NickName;
    form.insert(form.begin(), {{"hash", kx_DataBaseUtils::SessionHash(nick)}, {"name", nick}});
    return online::AccountRequest(online::AccountRequest::Script::Support, std::move(form));
}

Routine kx_UserSupportMenu::Post(online::AccountRequest& request) {
    Loading->SetActive(true);
    SummitButton->interactable = false;
    sending = true;
    co_await request.Post();
    sending = false;
    Loading->SetActive(false);
    CheckTexts();
}

void kx_UserSupportMenu::ShowTicket(const std::string& message, const std::string& reply) {
    MessageText->text = engine::EscapeRichText(message);
    ReplyText->text = reply.empty() ? LocalizedText("awaitingreply") : engine::EscapeRichText(reply);
    CloseButton->interactable = !reply.empty();
    ReplyWindow->SetActive(true);
}

Routine kx_UserSupportMenu::Submit(std::string title, std::string message) {
    online::AccountRequest request = Request({{"title", title}, {"content", message}, {"type", "1"}});
    co_await Post(request);
    if (!request.Says("success")) co_return request.LogRefusal();
    Announce(LocalizedText("ticketsubmitted"));
    ShowTicket(message, "");
}

Routine kx_UserSupportMenu::Check() {
    online::AccountRequest request = Request({{"type", "2"}});
    co_await Post(request);
    const auto ticket = request.Record<wire::OwnTicket>();
    if (!ticket) co_return;
    ShowTicket(ticket->message, ticket->reply);
    PendingReplyID = kx_DataBaseUtils::ToInt(ticket->id);
}

Routine kx_UserSupportMenu::Close() {
    CloseButton->interactable = false;
    online::AccountRequest request = Request({{"id", std::to_string(PendingReplyID)}, {"type", "5"}});
    co_await Post(request);
    if (!request.Says("success")) {
        CloseButton->interactable = true;
        co_return request.LogRefusal();
    }
    Announce(LocalizedText("ticketclosed"));
    Clear();
}

void kx_UserSupportMenu::Show() {
    ShowWindow = !ShowWindow;
    slide_.Stop();
    slide_ = StartRoutine(Slide());
}

Routine kx_UserSupportMenu::Slide() {
    constexpr float UnitsPerSpeed = 10.0f;
    const float goal = ShowWindow ? 0.0f : WindowSize;
    while (WindowTransform->position.x != goal) {
        WindowTransform->position.x =
            engine::MoveTowards(WindowTransform->position.x, goal, UnitsPerSpeed * ShowSpeed * Time::Delta());
        co_await engine::NextFrame();
    }
}
