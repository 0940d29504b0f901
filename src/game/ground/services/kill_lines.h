#pragma once

#include <string>
#include <string_view>

#include "game/ground/enums.h"
#include "game/prelude.h"

/// The lines that the soldier and the bots post to everybody's kill feed. The match's kill feed implements it;
/// `Instance()` reads as none where no feed is shown.
class kx_KillLines {
public:
    virtual ~kx_KillLines() = default;
    static Ref<kx_KillLines> Instance();

    virtual void SendKillMessageEvent(const std::string& killer, const std::string& killed, int gunID, Team killerTeam,
                                      bool byHeadshot) = 0;
    /// The first text shows in the team's colour.
    virtual void SendTeamHighlightMessage(const std::string& teamHighlightMessage, const std::string& normalMessage,
                                          Team playerTeam) = 0;
    /// The message is rich text and may hold a localization tag.
    virtual void SendMessageEvent(const std::string& message, bool localOnly = false) = 0;
    /// The id to post for a kill with that custom icon; for an unknown name, one that shows no icon.
    virtual int GetCustomGunID(std::string_view keyName) const = 0;
    /// The name of the custom icon that a negative gun id stands for; null for any other id.
    virtual const std::string* CustomIconName(int gunID) const = 0;
};
