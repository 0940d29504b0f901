#include "engine/ui/widgets.h"
#include "game/accounts/session/data_base_utils.h"
#include "game/ground/localization/localization.h"
#include "online/accounts/web_request.h"

class kx_SupportTicketManager;

/// One row of the staff's ticket list.
class kx_SupportTicket : public engine::Component {
public:
    struct Ticket {
        std::string Title, Message, Reply, User;
        int ID = 0;
    };

    static void Describe(engine::Type<kx_SupportTicket>& type);

    void GetInfo(const Ticket& info, kx_SupportTicketManager& ma);
    void Select();

    Ref<engine::Text> TitleText;
    Ticket cacheInfo;

private:
    Ref<kx_SupportTicketManager> Manager;
};

/// Lets the staff read and answer the open tickets.
class kx_SupportTicketManager : public engine::Component {
public:
    static void Describe(engine::Type<kx_SupportTicketManager>& type);

    void LoadTickets() { StartRoutine(Load()); }
    void Reply();
    void SelectTicket(kx_SupportTicket& ticket);
    /// Replaces the rows.
    void InstanceTickets(const List<kx_SupportTicket::Ticket>& tickets);

    Ref<Object> TicketPrefab, TicketsPanel;
    Ref<engine::Text> MessageText, TitleText, NameText;
    Ref<engine::InputField> ReplyInput;

private:
    void OnStart() override { LoadTickets(); }
    static online::AccountRequest Request(wire::Form form);
    Routine Load();
    Routine Answer(Ref<kx_SupportTicket> ticket);
    void DropSelection();

    Ref<kx_SupportTicket> CurrentTicket;
};

REGISTER_COMPONENT(kx_SupportTicket);
REGISTER_COMPONENT(kx_SupportTicketManager);

void kx_SupportTicket::Describe(engine::Type<kx_SupportTicket>& type) {
    type.Field("TitleText", &kx_SupportTicket::TitleText, engine::Required).Action("Select", &kx_SupportTicket::Select);
}

void kx_SupportTicket::GetInfo(const Ticket& info, kx_SupportTicketManager& ma) {
    cacheInfo = info;
    Manager = ma;
    TitleText->text = engine::EscapeRichText(info.Title);
}

void kx_SupportTicket::Select() {
    Manager->SelectTicket(*this);
}

void kx_SupportTicketManager::Describe(engine::Type<kx_SupportTicketManager>& type) {
    type.Field("TicketPrefab", &kx_SupportTicketManager::TicketPrefab, engine::Required)
        .Field("TicketsPanel", &kx_SupportTicketManager::TicketsPanel, engine::Required)
        .Field("MessageText", &kx_SupportTicketManager::MessageText, engine::Required)
        .Field("TitleText", &kx_SupportTicketManager::TitleText, engine::Required)
        .Field("NameText", &kx_SupportTicketManager::NameText, engine::Required)
        .Field("ReplyInput", &kx_SupportTicketManager::ReplyInput, engine::Required)
        .Action("LoadTickets", &kx_SupportTicketManager::LoadTickets)
        .Action("Reply", &kx_SupportTicketManager::Reply);
}

online::AccountRequest kx_SupportTicketManager::Request(wire::Form form) {
    form.insert(form.begin(), {{"hash", kx_DataBaseUtils::SessionHash("dev")}, {"name", "dev"}});
    return online::AccountRequest(online::AccountRequest::Script::Support, std::move(form));
}

Routine kx_SupportTicketManager::Load() {
    online::AccountRequest request = Request({{"type", "3"}});
    co_await request.Post();
    if (!request.Arrived() || engine::ParseInt(request.Reply())) co_return request.LogRefusal();
    List<kx_SupportTicket::Ticket> tickets;
    for (const auto& line : request.Records<wire::TicketLine>())
        tickets.Add({line.title, line.message, line.reply, line.nick, kx_DataBaseUtils::ToInt(line.id)});
    InstanceTickets(tickets);
}

void kx_SupportTicketManager::InstanceTickets(const List<kx_SupportTicket::Ticket>& tickets) {
    for (Object* row : TicketsPanel->Children()) engine::Destroy(row);
    DropSelection();
    for (const auto& ticket : tickets)
        engine::InstantiateUnder(TicketPrefab, TicketsPanel)->GetComponent<kx_SupportTicket>()->GetInfo(ticket, *this);
}

void kx_SupportTicketManager::SelectTicket(kx_SupportTicket& ticket) {
    CurrentTicket = ticket;
    MessageText->text = engine::EscapeRichText(ticket.cacheInfo.Message);
    TitleText->text = engine::EscapeRichText(ticket.cacheInfo.Title);
    NameText->text = engine::EscapeRichText(ticket.cacheInfo.User);
    ReplyInput->text = ticket.cacheInfo.Reply.empty() ? LocalizedText("replyplaceholder") : ticket.cacheInfo.Reply;
}

void kx_SupportTicketManager::DropSelection() {
    CurrentTicket = nullptr;
    ReplyInput->text = MessageText->text = TitleText->text = NameText->text = "";
}

void kx_SupportTicketManager::Reply() {
    if (CurrentTicket && !ReplyInput->text.empty()) StartRoutine(Answer(CurrentTicket));
}

Routine kx_SupportTicketManager::Answer(Ref<kx_SupportTicket> ticket) {
    online::AccountRequest request =
        Request({{"id", std::to_string(ticket->cacheInfo.ID)}, {"reply", ReplyInput->text}, {"type", "4"}});
    co_await request.Post();
    if (!request.Says("success")) co_return request.LogRefusal();
    if (ticket == CurrentTicket) DropSelection();
    if (ticket) engine::Destroy(ticket->Self());
}
