/*
 * Runs the chat of a match from key press to faded label. A key or the touch event opens the input
 * field, and a submitted line goes to all clients through the "Chat" call. The receiver decides
 * whether a team line concerns it, appends it to a bounded list, redraws the label and restarts
 * the fade. Whether the input is open is kept in kx_GameData's isChating, which SetChat() toggles.
 */
#include "game/match/chat/chat_room.h"

#include "engine/input/input.h"
#include "engine/ui/widgets.h"
#include "game/ground/localization/localization.h"
#include "game/ground/network/extensions.h"
#include "game/ground/settings/game_data.h"
#include "game/match/chat/chat_lines.h"
#include "game/match/hud/ui_references.h"
#include "game/player/input/input.h"
#include "game/player/input/input_ui.h"
#include "game/player/input/key_labels.h"
#include "game/player/touch/touch_helper.h"

namespace {

constexpr float ShownSeconds = 5.0f, FadeInSeconds = 0.3f, FadeOutSeconds = 2.0f;

}  // namespace

REGISTER_COMPONENT(kx_ChatRoom);

void kx_ChatRoom::Describe(engine::Type<kx_ChatRoom>& type) {
    type.Field("AllKey", &kx_ChatRoom::AllKey)
        .Field("TeamKey", &kx_ChatRoom::TeamKey)
        .Field("MaxMsn", &kx_ChatRoom::MaxMsn)
        .Field("messages", &kx_ChatRoom::messages, engine::Transient)
        .Action("SetChat", static_cast<void (kx_ChatRoom::*)()>(&kx_ChatRoom::SetChat))
        .Action("Submit", static_cast<void (kx_ChatRoom::*)(const std::string&)>(&kx_ChatRoom::SetChat))
        .Call("Chat", &kx_ChatRoom::Chat, online::From::Anyone);
}

void kx_ChatRoom::OnCreate() {
    kx_MonoBehaviour::OnCreate();
    InputUI = kx_UIReferences::Instance()->ChatInputField;
    m_InputField = InputUI->GetComponentInChildren<engine::InputField>(engine::Inactive::Include);
    kx_GameData::Instance()->isChating = false;
    Invoke("HideChat", ShownSeconds, &kx_ChatRoom::HideChat);
    kx_TouchHelper::OnChatOpen.Add(this, [this] { SetChat(); });
}

void kx_ChatRoom::OnStart() {
    if (const std::string hint = OpenChatHint(); !hint.empty()) AddLine(hint);
    Refresh();
}

std::string kx_ChatRoom::OpenChatHint() const {
    const auto texts = kx_Localization::Instance();
    if (!kx_Input::UsesBindings()) return texts->GetText("openchattouch");
    // A gamepad has no button for the chat.
    if (kx_Input::isGamePad()) return {};
    return engine::Format(texts->GetText("openchatkey"), KRTA::InputManager::KeyLabel(AllKey),
                          KRTA::InputManager::KeyLabel(TeamKey));
}

void kx_ChatRoom::OnDestroy() {
    kx_MonoBehaviour::OnDestroy();
    kx_TouchHelper::OnChatOpen.RemoveAll(this);
    // The flag lives outside this component, so it would stay set if the chat were destroyed while
    // someone was typing.
    kx_GameData::Instance()->isChating = false;
}

// Late, so that the Escape which ends the typing does not open the menu as well.
void kx_ChatRoom::OnLateUpdate() {
    if (kx_GameData::Instance()->isChating) {
        // An input that has lost its focus is closed here without sending anything.
        if (!m_InputField->IsFocused()) SetChat();
        return;
    }
    const bool toTeam = engine::Input::GetKeyDown(TeamKey);
    // If both keys go down in the same frame, the team key wins.
    if ((!toTeam && !engine::Input::GetKeyDown(AllKey)) || kx_InputUI::IsCapturing()) return;
    // This has to come before SetChat(), which writes the target's name beside the input.
    messageTarget = toTeam ? MessageTarget::Team : MessageTarget::All;
    SetChat();
}

void kx_ChatRoom::SetChat() {
    bool& open = kx_GameData::Instance()->isChating;
    open = !open;
    m_InputField->text.clear();
    m_InputField->GetComponent<engine::Text>()->text = engine::ToUpper(engine::EnumName(messageTarget));
    InputUI->SetActive(open);
    if (open) {
        m_InputField->Focus();
    } else {
        // The touch event chooses no target, so without this reset it would reuse that of the last
        // message.
        messageTarget = MessageTarget::All;
    }
}

void kx_ChatRoom::SetChat(const std::string& txt) {
    if (!isConnected()) return;
    // A blank line is not sent but still closes the input. The call must precede SetChat(), which
    // resets messageTarget.
    if (!engine::IsBlank(txt)) View().Call("Chat", online::Target::All, txt, messageTarget);
    SetChat();
}

void kx_ChatRoom::Chat(const std::string& newLine, MessageTarget mt, const online::MessageInfo& info) {
    const online::Player& sender = info.sender;
    // A message without a sender counts as coming from no team mate, so it is shown only if it was
    // meant for all, under the name "anonymous".
    const bool teamMate =
        sender && kx_Extensions::GetPlayerTeam(sender) == kx_Extensions::GetPlayerTeam(online::Network::LocalPlayer());
    if (mt == MessageTarget::Team && !teamMate) return;

    std::string name = "anonymous";
    // Actor 3 with an empty nickname becomes "Player 3".
    if (sender)
        name = sender.NickName().empty() ? "Player " + std::to_string(sender.ActorNumber())
                                         : SafeChatText(sender.NickName());
    AddLine(engine::Format("[{0}] [{1}]: {2}", engine::ToUpper(engine::EnumName(mt)), name, SafeChatText(newLine)));
    Refresh();
    // Drops the pending hide, so that a line arriving 4 seconds after the last one still gets its
    // full 5. The running fade is stopped too, or two routines would pull the opacity in opposite
    // directions.
    CancelInvoke("HideChat");
    fade_.Stop();
    fade_ = StartRoutine(Fade(1, FadeInSeconds));
    Invoke("HideChat", ShownSeconds, &kx_ChatRoom::HideChat);
}

void kx_ChatRoom::AddLine(const std::string& newLine) {
    messages.Add(newLine);
    // One removal is enough as long as lines come in through here, since the list grows by one at
    // a time.
    if (messages.Count() > MaxMsn) messages.RemoveAt(0);
}

void kx_ChatRoom::Refresh() {
    kx_UIReferences::Instance()->ChatText->text = engine::Join(messages, "\n") + "\n";
}

void kx_ChatRoom::HideChat() {
    fade_.Stop();
    fade_ = StartRoutine(Fade(0, FadeOutSeconds));
}

// The seconds are for the whole range from 0 to 1: fading out from 0.5 at 2 seconds takes 1. It
// runs on unscaled time, so slowing the game does not slow the fade.
Routine kx_ChatRoom::Fade(float alpha, float seconds) {
    const auto group = kx_UIReferences::Instance()->ChatText->GetComponent<engine::CanvasGroup>();
    while (group->alpha != alpha) {
        group->alpha = engine::MoveTowards(group->alpha, alpha, Time::UnscaledDelta() / seconds);
        co_await engine::NextFrame();
    }
}
