#pragma once

#include <string>

/// What the menu's controller needs of the lobby chat.
class ILobbyChat {
public:
    virtual ~ILobbyChat() = default;

    virtual bool IsChatConnected() const = 0;
    virtual void Connect(const std::string& appVersion) = 0;
    virtual void Disconnect() = 0;
};
