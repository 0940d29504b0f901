#pragma once

#include "game/ground/records/kill_info.h"
#include "game/ground/services/kill_lines.h"
#include "game/ground/update/realtime_helper.h"
#include "game/ground/widgets_fwd.h"
#include "game/match/kill_feed/kill_feed_entry.h"

/// Posts lines to everybody's kill feed, hands the received ones to the HUD, and queues the local player's kill
/// pop-ups.
class kx_KillFeed : public kx_RealtimeHelper, public kx_KillLines {
public:
    /// The picture for kills by something that is not in the weapon table.
    struct CustomIcons {
        static void Describe(engine::Type<CustomIcons>& type);

        std::string Name;
        AssetRef<engine::Sprite> Icon;
    };

    static void Describe(engine::Type<kx_KillFeed>& type);
    static Ref<kx_KillFeed> Instance();

    void SendKillMessageEvent(const std::string& killer, const std::string& killed, int gunID, Team killerTeam,
                              bool byHeadshot) override;
    /// The first text shows in the team's colour.
    void SendTeamHighlightMessage(const std::string& teamHighlightMessage, const std::string& normalMessage,
                                  Team playerTeam) override;
    /// The message is rich text and may hold a localization tag.
    void SendMessageEvent(const std::string& message, bool localOnly = false) override;
    void SendMessageOverNetwork(const wire::Table& data);
    void OnMessageReceive(const wire::Table& data);

    void NewLocalKill(const KillInfo& info);
    /// The individual pop-up has closed, so the next may open.
    void LocalDisplayDone();

    void AddCustomIcon(const std::string& keyName, AssetRef<engine::Sprite> icon);
    /// -1 when there is none.
    int GetCustomIconIndex(std::string_view keyName) const;
    /// Null outside the list.
    const CustomIcons* GetCustomIconByIndex(int index) const;
    AssetRef<engine::Sprite> GetCustomIcon(std::string_view keyName) const;
    /// The id to post for a kill with that custom icon; for an unknown name, one that shows no icon.
    int GetCustomGunID(std::string_view keyName) const override;
    const std::string* CustomIconName(int gunID) const override;

    LocalKillDisplay m_LocalKillDisplay = LocalKillDisplay::Individual;
    float IndividualShowTime = 3.0f;
    Color SelfColor = engine::Colors::Green;
    /// No negative id can name entry 0, so that one is a placeholder.
    List<CustomIcons> customIcons;
    AssetRef<engine::AudioClip> KillSound;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPlayerLeft(online::Player player);

    /// The first is on screen.
    List<KillInfo> localKillsQueque_;
};
