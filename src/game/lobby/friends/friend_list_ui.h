#pragma once

#include "game/ground/widgets_fwd.h"
#include "game/prelude.h"
#include "online/realtime/types.h"

namespace engine {
class Animator;
class Sprite;
}  // namespace engine

class kx_FriendList;
class kx_FriendInfo;

/// The menu's panel of friends: a row for each, online ones first unless the player turns that round, and a count.
class kx_FriendListUI : public engine::Component {
public:
    static void Describe(engine::Type<kx_FriendListUI>& type);

    /// Makes the rows anew, or brings those there up to date.
    void UpdateFriendList(bool instance);
    void ShowLog(const std::string& log);
    void HideLog();
    bool hasThisFriend(const std::string& fname) const;
    void SetShow();
    void SetOnlineFirst(bool first);
    void ChangeOnlineFirst() { SetOnlineFirst(!onlineFirst); }
    void OnUpdatedFriendList();
    void CleanCacheList();
    void InstanceFriend(const std::vector<online::FriendInfo>& records);
    void UpdateCount(const std::vector<online::FriendInfo>& records);

    bool SortOnline = true;
    Ref<Object> FriendUIPrefab, PanelList, Panel;
    /// Shown while nobody is listed.
    Ref<Object> EmptyNote;
    Ref<engine::Text> FriendsCountText, LogText, ConnectFriendsText;
    Ref<engine::Image> ArrowImage;
    AssetRef<engine::Sprite> UpArrowSprite, BottomArrowSprite;
    Ref<engine::Animator> m_Anim;
    List<Ref<kx_FriendInfo>> cacheFriendsInfo;
    int OnlineCount = 0;
    bool onlineFirst = true;
    bool isShow = false;
    Ref<kx_FriendList> FriendManager;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    Routine FadeLog(float alpha, float seconds);
    void ShowArrow();

    engine::RoutineHandle fade_;
};

/// One friend: his name, whether he is online, and a button into his room while he is in one.
class kx_FriendInfo : public engine::Component {
public:
    static void Describe(engine::Type<kx_FriendInfo>& type);

    void GetInfo(const online::FriendInfo& record);
    void RefreshInfo(const std::vector<online::FriendInfo>& records);
    const online::FriendInfo* FindMe(const std::vector<online::FriendInfo>& records) const;
    void UpdateStatusUI(bool online);
    void JoinRoom();
    void Remove();

    Ref<engine::Text> NameText, StatusText;
    Ref<engine::Image> StatusImage;
    Ref<Object> JoinButton;
    Color OnlineColor{0.0f, 0.9f, 0.0f, 0.9f}, OffLineColor{0.9f, 0.0f, 0.0f, 0.9f};
    std::string roomName;
    online::FriendInfo cacheInfo;
    std::string OffLineText = "OFFLINE", OnlineText = "ONLINE";

private:
    void OnEnable() override;
    void OnDisable() override;
    void ReadTexts();
    /// Fills the row from a record, keeping the one it was built from.
    void Show(const online::FriendInfo& record);
};
