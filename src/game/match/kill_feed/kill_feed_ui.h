#pragma once

#include "game/ground/update/realtime_helper.h"
#include "game/ground/widgets_fwd.h"
#include "game/match/kill_feed/kill_feed_entry.h"

/// One row of the kill feed. It hides itself after a while and is then used again.
class kx_KillFeedUI : public kx_RealtimeHelper {
public:
    static void Describe(engine::Type<kx_KillFeedUI>& type);

    void Init(const KillFeed& feed);
    /// Starts the display time again.
    void Reset();

    Ref<engine::Text> KillerText, KilledText, WeaponText;
    Ref<engine::Image> WeaponIconImg;
    /// The headshot mark.
    Ref<engine::Image> KillTypeImage;
    Ref<engine::CanvasGroup> Alpha;
    int DisplayTime = 5;
    KillFeed feedCache;

private:
    void OnKillMessage(const KillFeed& feed);
    void OnMessage(const KillFeed& feed);
    void OnTeamHighight(const KillFeed& feed);
    void ShowWeapon(const KillFeed& feed);
    Routine Hide(float time);
    bool isLocalPlayerName(const std::string& name);
    Team GetOppositeTeam(Team team);
    void EnableAll() { ShowWidgets(true); }
    void DisableAll() { ShowWidgets(false); }
    void ShowWidgets(bool show);
};
