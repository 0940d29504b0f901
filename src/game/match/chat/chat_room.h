#pragma once

#include "engine/input/key_code.h"
#include "game/ground/update/mono_behaviour.h"

namespace engine {
class InputField;
}

/// The chat inside a match, to everyone or to the own team.
class kx_ChatRoom : public kx_MonoBehaviour {
public:
    NAMED_MEMBER_ENUM(MessageTarget, All, Team);

    static void Describe(engine::Type<kx_ChatRoom>& type);
    static Ref<kx_ChatRoom> Instance() { return engine::Singleton<kx_ChatRoom>(); }

    /// Opens or closes the input.
    void SetChat();
    /// Sends the line and closes the input.
    void SetChat(const std::string& txt);
    /// It shows with the next line that arrives.
    void AddLine(const std::string& newLine);
    void HideChat();
    void Refresh();
    /// How to open the chat with the input in use: the keys, the touch button, or nothing when there is no way.
    std::string OpenChatHint() const;

    engine::KeyCode AllKey = engine::KeyCode::T, TeamKey = engine::KeyCode::Y;
    int MaxMsn = 7;
    List<std::string> messages;
    MessageTarget messageTarget = MessageTarget::All;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnLateUpdate() override;
    void Chat(const std::string& newLine, MessageTarget mt, const online::MessageInfo& info);
    Routine Fade(float alpha, float seconds);

    Ref<Object> InputUI;
    Ref<engine::InputField> m_InputField;
    engine::RoutineHandle fade_;
};
