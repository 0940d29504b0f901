/*
 * Declares a chat component that keeps a chat client, hears its callbacks and leaves the drawing
 * to two subclasses. The menu drives it through ILobbyChat, and the client's answers come in
 * through the private ChatListener overrides. Both variants share the client, the selected
 * channel's name and the tab toggles from the base, and supply ShowMessages and AddMessage.
 */
#pragma once

#include "game/lobby/controller/lobby_chat_link.h"
#include "game/prelude.h"
#include "online/chat/chat_client.h"

namespace engine {
class Animator;
class InputField;
class Text;
class Toggle;
}  // namespace engine

/// The menu's chat on the chat service: channels with tabs, private messages and commands. Its two variants differ in
/// how they show a channel.
class LobbyChat : public engine::Component, public ILobbyChat, public online::ChatListener {
public:
    static void Describe(engine::Type<LobbyChat>& type);

    void Connect(const std::string& version) override;
    void Disconnect() override;
    bool IsChatConnected() const override { return isConnected(); }
    // Also false while there is no client yet, so callers need no null test of their own.
    bool isConnected() const { return chatClient && chatClient->IsConnected(); }

    void OnClickSend();
    /// Sends only while Return is held.
    void OnEnterSend();
    void SendChatMessage(const std::string& inputLine);
    void ShowChannel(const std::string& channelName);

    List<std::string> ChannelsToJoinOnConnect;
    int HistoryLengthToFetch = 0;
    std::string selectedChannelName;
    bool ShowState = true;
    bool ChatOpen = true;
    int TestLength = 2048;
    Ref<Object> ChatRoot, ChannelTabPrefab, ChannelTabs;
    Ref<engine::InputField> InputFieldChat;
    Ref<engine::Text> StateText;

protected:
    /// Null when no channel is selected.
    virtual void ShowMessages(const online::ChatChannel* channel) = 0;
    // Takes a reference where ShowMessages takes a pointer: there is a channel whenever a message
    // comes in. A variant may add the one message or draw the whole channel again.
    virtual void AddMessage(const online::ChatChannel& channel, const online::ChatMessage& message) = 0;
    static std::string TextOf(const online::ChatMessage& message);

    void OnChatConnected() override;

    std::unique_ptr<online::ChatClient> chatClient;

private:
    // Set-up is a routine and may wait partway, so the other callbacks cannot take its end for
    // granted.
    void OnStart() override { StartRoutine(SetUp()); }
    void OnFrame() override;
    void OnDestroy() override { Disconnect(); }
    void OnQuit() override { Disconnect(); }
    Routine SetUp();

    void OnChatStateChange(online::ChatState state) override;
    void OnChatDisconnected(wire::DisconnectCause cause) override;
    void OnSubscribed(const std::vector<std::string>& channels) override;
    void OnUnsubscribed(const std::vector<std::string>& channels) override;
    void OnChannelMessage(const std::string& channel, const online::ChatMessage& message) override;
    void OnPrivateMessage(const std::string& channel, const online::ChatMessage& message) override;
    void OnStatusUpdate(const std::string& user, int status, const wire::Value& message) override;

    void RunCommand(const std::string& command, const std::string& argument);
    void ClearSelectedChannel();
    void AddTab(const std::string& channel);
    // Takes a copy of the name, which stays valid even if the caller passes a key of
    // channelToggles and that entry is then erased.
    void RemoveTab(std::string channel);

    // Keyed by channel name, so a channel has one tab at most.
    std::map<std::string, Ref<engine::Toggle>> channelToggles;
};

/// The game menu's chat, with a row for each message.
class kx_LobbyChatField : public LobbyChat {
public:
    static void Describe(engine::Type<kx_LobbyChatField>& type);

    Ref<Object> MessagesContainer, MessagePrefab;

private:
    void ShowMessages(const online::ChatChannel* channel) override;
    void AddMessage(const online::ChatChannel& channel, const online::ChatMessage& message) override;
};

/// The plain menu's chat, in one label of a panel that slides in.
class kx_LobbyChat : public LobbyChat {
public:
    static void Describe(engine::Type<kx_LobbyChat>& type);

    void ToggleShow();

    Ref<engine::Text> CurrentChannelText, UserIdText;
    Ref<engine::Animator> PanelAnimator;

private:
    // Replaces the base's handler, whose work on connecting runs only if this override calls it.
    void OnChatConnected() override;
    void ShowMessages(const online::ChatChannel* channel) override;
    // The channel's messages share one label, so a new one is shown by writing the whole channel
    // again, and the message itself is not needed.
    void AddMessage(const online::ChatChannel& channel, const online::ChatMessage&) override { ShowMessages(&channel); }
};
