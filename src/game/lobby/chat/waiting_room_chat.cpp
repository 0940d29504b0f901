/*
 * Sends and shows chat lines as room events. SendMessage raises an event to all receivers and
 * draws nothing itself; a line appears when OnEvent hands such an event to OnChatReceive. That
 * method works out the speaker's name and colour and calls ShowLine, which one variant answers
 * with a row and the other with text in a label. Events are heard only while the component is
 * enabled, and disabling it clears the lines.
 */
#include "engine/ui/widgets.h"
#include "game/ground/network/extensions.h"
#include "game/ground/network/property_keys.h"
#include "game/ground/update/realtime_helper.h"
#include "game/match/chat/chat_lines.h"

using online::Network;

/// The chat of the players who wait in one room. Its two variants differ in how they show a line.
class WaitingRoomChat : public kx_RealtimeHelper, public online::Callbacks {
public:
    static void Describe(engine::Type<WaitingRoomChat>& type);

    void SendMessage();

    Ref<engine::InputField> Input;

protected:
    /// `name` has its team's colour, where the room has teams.
    virtual void ShowLine(const std::string& name, const std::string& text) = 0;
    virtual void Clear() = 0;

private:
    void OnEnable() override { Network::AddCallbackTarget(*this); }
    // Stops listening before it clears, so no event can add a line to the emptied chat. Lines sent
    // while it is disabled are missed, and it comes back empty.
    void OnDisable() override {
        Network::RemoveCallbackTarget(*this);
        Clear();
    }
    // Events of other kinds arrive here too, so the code has to be tested first.
    void OnEvent(const online::Event& event) override {
        if (event.code == EventCodes::WaitingRoomChat) OnChatReceive(event);
    }
    void OnChatReceive(const online::Event& event);
};

class kx_WaitingRoomChatField : public WaitingRoomChat {
public:
    static void Describe(engine::Type<kx_WaitingRoomChatField>& type);

    Ref<Object> MessagesContainer, MessagePrefab;

private:
    void ShowLine(const std::string& name, const std::string& text) override {
        AddChatRow(MessagePrefab, *MessagesContainer, name + ":", text);
    }
    void Clear() override { ClearChatRows(*MessagesContainer); }
};

class kx_WaitingRoomChat : public WaitingRoomChat {
public:
    static void Describe(engine::Type<kx_WaitingRoomChat>& type);

    Ref<engine::Text> ChatText;

private:
    void ShowLine(const std::string& name, const std::string& text) override {
        constexpr int MostLines = 100;
        // A reference to the label's own string: the edits below change the label directly, and no
        // second list of lines is kept.
        std::string& lines = ChatText->text;
        lines += engine::Format("{0}: {1}\n", name, text);
        // Each call ends its line with a newline, so newlines count the lines. The 101st line
        // brings the count to 101, and everything up to and including the first newline goes,
        // which leaves 100.
        if (std::ranges::count(lines, '\n') > MostLines) lines.erase(0, lines.find('\n') + 1);
    }
    void Clear() override { ChatText->text.clear(); }
};

REGISTER_COMPONENT(kx_WaitingRoomChatField);
REGISTER_COMPONENT(kx_WaitingRoomChat);

void WaitingRoomChat::Describe(engine::Type<WaitingRoomChat>& type) {
    type.Field("Input", &WaitingRoomChat::Input, engine::Required).Action("SendMessage", &WaitingRoomChat::SendMessage);
}

void kx_WaitingRoomChatField::Describe(engine::Type<kx_WaitingRoomChatField>& type) {
    type.Base<WaitingRoomChat>()
        .Field("MessagesContainer", &kx_WaitingRoomChatField::MessagesContainer, engine::Required)
        .Field("MessagePrefab", &kx_WaitingRoomChatField::MessagePrefab, engine::Required);
}

void kx_WaitingRoomChat::Describe(engine::Type<kx_WaitingRoomChat>& type) {
    type.Base<WaitingRoomChat>().Field("ChatText", &kx_WaitingRoomChat::ChatText, engine::Required);
}

void WaitingRoomChat::SendMessage() {
    if (!Network::InRoom() || Input->text.empty()) return;
    // The exchange takes the text and empties the field in one step, so pressing send again meets
    // an empty field and returns above.
    const wire::Table content{{"chat", std::exchange(Input->text, "")}, {"player", Network::LocalPlayer()}};
    Network::RaiseEvent(EventCodes::WaitingRoomChat, content, {.receivers = online::Receivers::All});
    Input->Focus();
}

// The speaker is whoever sent the event; the "player" in it is only what he claims.
void WaitingRoomChat::OnChatReceive(const online::Event& event) {
    // An event without a "chat" entry reads as empty text and is dropped below, as is one without
    // a sender, from whom the name and team are taken.
    const std::string text = SafeChatText(event.content.Get<wire::Table>().Get("chat", ""));
    if (text.empty() || !event.sender) return;
    const std::string name = kx_Extensions::NickNameAndRole(event.sender);
    if (isOneTeamModeUpdate()) return ShowLine(name, text);
    // Whoever is not in Team1 gets Team2's colour, a player without a team included.
    const Team team = kx_Extensions::GetPlayerTeam(event.sender) == Team::Team1 ? Team::Team1 : Team::Team2;
    ShowLine(engine::Format("<color=#{1}>{0}</color>", name, kx_Extensions::GetTeamColor(team).ToHex(true)), text);
}
