/*
 * Runs the lobby's text chat on top of an online::ChatClient. Connect creates the client, OnFrame
 * services it, and its callbacks keep channelToggles, the tabs by channel name, in step with the
 * channels. selectedChannelName decides what is displayed and where typed lines go; a line that
 * begins with a backslash is run as a command instead. Drawing is left to two subclasses: one adds
 * a row for each message, the other writes the channel into a single text.
 */
#include "game/lobby/chat/lobby_chat.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/ui/widgets.h"
#include "game/ground/localization/localization.h"
#include "game/ground/settings/game_data.h"
#include "game/ground/settings/offline_state.h"
#include "game/match/chat/chat_lines.h"
#include "online/realtime/network.h"

using online::Network;

namespace {

/// Each stranger's private message opens a tab, so their number needs a bound.
constexpr std::size_t MostTabs = 16;

/// What comes before the first of the separators, and what comes after it.
std::pair<std::string, std::string> SplitOnce(const std::string& text, const char* separators) {
    const auto at = text.find_first_of(separators);
    // Without a separator the first part is the whole text and the second is empty. With " ," as
    // separators, "bob,hi there" gives "bob" and "hi there".
    return {text.substr(0, at), at == text.npos ? "" : text.substr(at + 1)};
}

List<std::string> Words(const std::string& text) {
    // Commas count as spaces, so "a, b" splits into "a", an empty piece and "b"; the empty piece
    // is dropped below.
    auto words = engine::Split(engine::Replace(text, ",", " "), ' ');
    words.RemoveAll([](const std::string& word) { return word.empty(); });
    return words;
}

}  // namespace

void LobbyChat::Describe(engine::Type<LobbyChat>& type) {
    type.Field("ChannelsToJoinOnConnect", &LobbyChat::ChannelsToJoinOnConnect)
        .Field("HistoryLengthToFetch", &LobbyChat::HistoryLengthToFetch)
        .Field("selectedChannelName", &LobbyChat::selectedChannelName)
        .Field("ShowState", &LobbyChat::ShowState)
        .Field("ChatOpen", &LobbyChat::ChatOpen)
        .Field("TestLength", &LobbyChat::TestLength)
        .Field("ChatRoot", &LobbyChat::ChatRoot, engine::Required)
        .Field("ChannelTabPrefab", &LobbyChat::ChannelTabPrefab, engine::Required)
        .Field("ChannelTabs", &LobbyChat::ChannelTabs, engine::Required)
        .Field("InputFieldChat", &LobbyChat::InputFieldChat, engine::Required)
        .Field("StateText", &LobbyChat::StateText, engine::Required)
        .Action("OnClickSend", &LobbyChat::OnClickSend)
        .Action("OnEnterSend", &LobbyChat::OnEnterSend)
        .Action("ShowChannel", &LobbyChat::ShowChannel);
}

Routine LobbyChat::SetUp() {
    // Connect may have run before this routine, and then the text may already show a state worth
    // keeping.
    if (!chatClient) StateText->text.clear();
    const bool hasService = !Network::Settings().chatAppId.empty();
    while (hasService && !kx_GameData::Instance()) co_await engine::NextFrame();
    // The test of hasService has to come first: without a service the loop above does not wait,
    // and the game data may not exist yet.
    const bool wanted = hasService && kx_GameData::Instance()->UseLobbyChat;
    // In an offline game the root is hidden, but the component stays enabled if chat is wanted.
    // OnChatConnected is what shows the root again.
    if (!wanted || OfflineState::Game()) ChatRoot->SetActive(false);
    SetEnabled(wanted);
}

void LobbyChat::OnFrame() {
    if (chatClient) chatClient->Service();
    StateText->Self().SetActive(ShowState);
}

void LobbyChat::Connect(const std::string& version) {
    if (Network::Settings().chatAppId.empty()) return;
    // Made once and kept across reconnections, with this component as its listener.
    if (!chatClient) chatClient = std::make_unique<online::ChatClient>(*this);
    // Any other state means that a connection exists or is on its way, so a repeated call changes
    // nothing.
    if (chatClient->State() == online::ChatState::Disconnected)
        chatClient->Connect(Network::Settings().chatAppId, version, Network::NickName());
}

void LobbyChat::Disconnect() {
    // The client itself is kept, so that Connect can use it again.
    if (chatClient) chatClient->Disconnect();
}

void LobbyChat::OnChatStateChange(online::ChatState state) {
    if (!StateText) return;
    // Any state but Connected reads as connecting, Disconnected included.
    StateText->text = engine::ToUpper(
        kx_Localization::Instance()->GetText(state == online::ChatState::Connected ? "connected" : "connecting"));
}

void LobbyChat::OnChatConnected() {
    ChatRoot->SetActive(true);
    // With no channels configured nothing is subscribed, and no tab appears until a player joins a
    // channel or a private message arrives.
    if (!ChannelsToJoinOnConnect.empty()) chatClient->Subscribe(ChannelsToJoinOnConnect, HistoryLengthToFetch);
    chatClient->SetStatus(online::ChatStatus::Online);
    Log::Info("Lobby Chat connected");
}

// The channels are gone with the connection, and the next one fetches their history again.
void LobbyChat::OnChatDisconnected(wire::DisconnectCause) {
    Log::Info("Lobby chat disconnected");
    // Cleared before the tabs go; otherwise RemoveTab would select and draw a neighbour each time
    // the selected tab was removed.
    selectedChannelName.clear();
    while (!channelToggles.empty()) RemoveTab(channelToggles.begin()->first);
}

void LobbyChat::OnClickSend() {
    // The field is emptied before sending, so the typed line is gone even when SendChatMessage
    // drops it, as it does while disconnected.
    SendChatMessage(std::exchange(InputFieldChat->text, ""));
}

void LobbyChat::OnEnterSend() {
    const auto held = [](engine::KeyCode key) { return engine::Input::GetKey(key) || engine::Input::GetKeyDown(key); };
    // Without an Enter key down the typed text stays in the field and nothing is sent.
    if (!held(engine::KeyCode::Return) && !held(engine::KeyCode::KeypadEnter)) return;
    OnClickSend();
    // Focus goes back to the field so that the player can type the next line at once.
    InputFieldChat->Focus();
}

void LobbyChat::SendChatMessage(const std::string& inputLine) {
    if (inputLine.empty() || !isConnected()) return;
    // The word sends a block of TestLength bytes to the user himself, and OnPrivateMessage logs
    // its length on arrival. There is no return, so the word also goes to the selected channel
    // like any other line.
    if (inputLine == "test") chatClient->SendPrivateMessage(chatClient->UserId(), wire::Bytes(TestLength));
    if (inputLine.starts_with('\\')) {
        // The command keeps its backslash, and RunCommand compares it in that form: "\msg bob hi"
        // splits into "\msg" and "bob hi".
        const auto [command, argument] = SplitOnce(inputLine, " ");
        return RunCommand(command, engine::Trim(argument));
    }
    // With nothing selected, or a channel that the client does not know, the line is dropped
    // without a message.
    const online::ChatChannel* channel = chatClient->FindChannel(selectedChannelName);
    if (channel && channel->isPrivate) {
        // A private channel's name is a fixed prefix followed by the other user's name, and
        // PrivateChannelName with an empty name yields just that prefix. Cutting it off leaves the
        // recipient.
        chatClient->SendPrivateMessage(selectedChannelName.substr(chatClient->PrivateChannelName("").size()),
                                       inputLine);
    } else if (channel) {
        chatClient->Publish(selectedChannelName, inputLine);
    }
}

void LobbyChat::RunCommand(const std::string& command, const std::string& argument) {
    // Commands that take names or numbers use these words; the one for private messages splits the
    // raw argument itself, to keep the spaces and commas of its message.
    const List<std::string> words = Words(argument);
    if (command == "\\clear") {
        ClearSelectedChannel();
    } else if (command == "\\state") {
        const auto state = words.empty() ? std::nullopt : engine::ParseInt(words[0]);
        // A missing or unreadable number leaves the status as it was.
        if (!state) return;
        // "\state 2 busy" sets status 2 with the messages "i am state 2" and "busy"; words after
        // the second are ignored.
        wire::Array messages{"i am state " + std::to_string(*state)};
        if (words.Count() > 1) messages.push_back(words[1]);
        chatClient->SetStatus(*state, messages);
    } else if (command == "\\subscribe" || command == "\\s") {
        if (!words.empty()) chatClient->Subscribe(words);
    } else if (command == "\\unsubscribe" || command == "\\u") {
        if (!words.empty()) chatClient->Unsubscribe(words);
    } else if (command == "\\msg") {
        // Only the first space or comma ends the name, so "\msg bob,yes, now" sends "yes, now" to
        // bob.
        const auto [user, message] = SplitOnce(argument, " ,");
        if (!message.empty()) chatClient->SendPrivateMessage(user, message);
    } else if (command == "\\join" || command == "\\j") {
        if (words.empty()) return;
        // A channel that already has a tab is just brought to the front. A new one is shown by
        // OnSubscribed once the subscription is confirmed.
        if (channelToggles.contains(words[0])) return ShowChannel(words[0]);
        chatClient->Subscribe({words[0]});
    } else {
        Log::Info("The command '{}' is invalid.", command);
    }
}

void LobbyChat::ClearSelectedChannel() {
    online::ChatChannel* channel = chatClient->FindChannel(selectedChannelName);
    if (!channel) return;
    // Clearing a private channel closes it and removes its tab, while a public one keeps its tab
    // and subscription and loses only the messages held by the client.
    if (channel->isPrivate) {
        chatClient->ClosePrivateChannel(selectedChannelName);
        return RemoveTab(selectedChannelName);
    }
    channel->messages.clear();
    ShowMessages(channel);
}

void LobbyChat::ShowChannel(const std::string& channelName) {
    const online::ChatChannel* channel = chatClient ? chatClient->FindChannel(channelName) : nullptr;
    // On failure the former selection and its display stay as they are.
    if (!channel) return Log::Info("ShowChannel failed to find channel: {}", channelName);
    selectedChannelName = channelName;
    // Set without notifying, because each toggle's onChange calls ShowChannel and would start this
    // again.
    for (const auto& [name, toggle] : channelToggles) toggle->SetOnWithoutNotify(name == channelName);
    ShowMessages(channel);
}

void LobbyChat::AddTab(const std::string& channel) {
    if (channelToggles.contains(channel)) return Log::Info("Skipping creation for an existing channel toggle.");
    // Beyond the bound the channel gets no tab, but nothing is unsubscribed.
    if (channelToggles.size() >= MostTabs) return;
    const Ref<Object> tab = engine::InstantiateUnder(ChannelTabPrefab, ChannelTabs);
    const std::string ownPrefix = chatClient->PrivateChannelName("");
    // A channel that the game names, such as "Lobby", has a text of its own; a channel that a player made is shown
    // by its name.
    const auto shown = kx_Localization::Instance()->FindText("channel" + engine::ToLower(channel));
    // A private channel appears as "@" and the other user's name. For a channel called "Lobby" the
    // localized text is looked up under "channellobby".
    tab->GetComponent<engine::Text>()->text =
        SafeChatText(channel.starts_with(ownPrefix) ? "@" + channel.substr(ownPrefix.size()) : shown.value_or(channel));
    channelToggles[channel] = tab->GetComponent<engine::Toggle>();
    // The new value of the toggle is ignored: a click on the selected tab would switch it off, and
    // ShowChannel switches it on again.
    channelToggles[channel]->onChange.Add(this, [this, channel](bool) { ShowChannel(channel); });
}

// Taken by value, because callers pass selectedChannelName or a key of channelToggles, and this
// function clears the one and erases the other.
void LobbyChat::RemoveTab(std::string channel) {
    // For an unknown name this lookup creates an empty entry, which the erase below takes out
    // again.
    if (const auto toggle = channelToggles[channel]) engine::Destroy(toggle->Self());
    channelToggles.erase(channel);
    // The display changes only when the removed tab was the selected one.
    if (channel != selectedChannelName) return;
    selectedChannelName.clear();
    // The first remaining tab takes over; without one the display is emptied.
    channelToggles.empty() ? ShowMessages(nullptr) : ShowChannel(channelToggles.begin()->first);
}

void LobbyChat::OnSubscribed(const std::vector<std::string>& channels) {
    // The tabs have to exist before ShowChannel runs, since it marks the selected one among them.
    // Of several new channels the first is shown.
    for (const std::string& channel : channels) AddTab(channel);
    if (!channels.empty()) ShowChannel(channels.front());
}

void LobbyChat::OnUnsubscribed(const std::vector<std::string>& channels) {
    for (const std::string& channel : channels) {
        if (channelToggles.contains(channel)) {
            RemoveTab(channel);
            Log::Info("Unsubscribed from channel '{}'.", channel);
        } else {
            Log::Info("Can't unsubscribe from channel '{}' because you are currently not subscribed to it.", channel);
        }
    }
}

void LobbyChat::OnChannelMessage(const std::string& channel, const online::ChatMessage& message) {
    // A message skipped here is not added to the display; ShowChannel later draws whatever the
    // client's channel holds.
    if (channel != selectedChannelName || !ChatOpen) return;
    const online::ChatChannel* found = chatClient->FindChannel(channel);
    found ? AddMessage(*found, message) : Log::Info("AddMessageToSelectedChannel failed to find channel: {}", channel);
}

void LobbyChat::OnPrivateMessage(const std::string& channel, const online::ChatMessage& message) {
    // The first message from a user opens a tab for the conversation, unless the bound is reached,
    // but does not switch to it.
    if (!channelToggles.contains(channel)) AddTab(channel);
    if (const auto bytes = message.content.Get<wire::Bytes>(); !bytes.empty())
        Log::Info("Message with byte[].Length: {}", bytes.size());
    // The whole channel is drawn again, rather than one message added as in OnChannelMessage.
    if (channel == selectedChannelName) ShowChannel(channel);
}

void LobbyChat::OnStatusUpdate(const std::string& user, int status, const wire::Value& message) {
    // Friends come and go all the time: the log file keeps it, the terminal does not.
    Log::Info("status: {} is {}. Msg:{}", user, status, message.ToString());
}

std::string LobbyChat::TextOf(const online::ChatMessage& message) {
    // Content that is not text, such as a block of bytes, is shown in its printed form.
    return SafeChatText(message.content.Is<std::string>() ? message.content.Get<std::string>()
                                                          : message.content.ToString());
}

REGISTER_COMPONENT(kx_LobbyChatField);

void kx_LobbyChatField::Describe(engine::Type<kx_LobbyChatField>& type) {
    type.Base<LobbyChat>()
        .Field("MessagesContainer", &kx_LobbyChatField::MessagesContainer, engine::Required)
        .Field("MessagePrefab", &kx_LobbyChatField::MessagePrefab, engine::Required);
}

void kx_LobbyChatField::ShowMessages(const online::ChatChannel* channel) {
    // The old rows go first, even for a null channel, which thus leaves an empty container.
    ClearChatRows(*MessagesContainer);
    if (!channel) return;
    for (const online::ChatMessage& message : channel->messages) AddMessage(*channel, message);
}

void kx_LobbyChatField::AddMessage(const online::ChatChannel&, const online::ChatMessage& message) {
    // The sender's name passes through SafeChatText too, as it is drawn beside the text.
    AddChatRow(MessagePrefab, *MessagesContainer, SafeChatText(message.sender) + ":", TextOf(message));
}

REGISTER_COMPONENT(kx_LobbyChat);

void kx_LobbyChat::Describe(engine::Type<kx_LobbyChat>& type) {
    type.Base<LobbyChat>()
        .Field("CurrentChannelText", &kx_LobbyChat::CurrentChannelText, engine::Required)
        .Field("UserIdText", &kx_LobbyChat::UserIdText, engine::Required)
        .Field("PanelAnimator", &kx_LobbyChat::PanelAnimator, engine::Required)
        .Action("ToggleShow", &kx_LobbyChat::ToggleShow);
}

void kx_LobbyChat::ToggleShow() {
    // The animator's own parameter holds whether the panel is open, so no second flag can drift
    // from it.
    PanelAnimator->SetBool("show", !PanelAnimator->GetBool("show"));
}

void kx_LobbyChat::OnChatConnected() {
    // The base call shows the chat and subscribes to the configured channels; leaving it out would
    // connect without joining any of them.
    LobbyChat::OnChatConnected();
    UserIdText->text = engine::Format(LocalizedText("chatconnectedas"), SafeChatText(chatClient->UserId()));
}

void kx_LobbyChat::ShowMessages(const online::ChatChannel* channel) {
    // The text is rebuilt from nothing on each call, one "sender: message" line per entry, and a
    // null channel leaves it blank.
    CurrentChannelText->text.clear();
    if (!channel) return;
    for (const online::ChatMessage& message : channel->messages)
        CurrentChannelText->text += SafeChatText(message.sender) + ": " + TextOf(message) + "\n";
}
