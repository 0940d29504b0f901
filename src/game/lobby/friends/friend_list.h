#pragma once

#include "game/ground/update/realtime_helper.h"
#include "game/ground/widgets_fwd.h"

class kx_FriendListUI;

/// The player's friends by nickname, kept on the device for guests and with the account otherwise. While the player is
/// in the lobby, the service is asked every second which of them are online and in which room.
class kx_FriendList : public kx_RealtimeHelper, public online::Callbacks {
public:
    static constexpr const char* FriendSaveKey = "QTFriendList";
    /// Stands for an empty list, in the list and in its stored form.
    static constexpr const char* Placeholder = "Null";
    static constexpr char splitChar = '/';

    static void Describe(engine::Type<kx_FriendList>& type);
    static Ref<kx_FriendList> Instance() { return engine::Singleton<kx_FriendList>(engine::Inactive::Include); }

    /// The name typed into the field, with the checks that the menu makes. Online, the name is added only once the
    /// service has told that such a player exists.
    void AddFriend(engine::InputField& field);
    /// The add button: the name in `AddFriendField`.
    void AddTypedFriend();
    /// Without the limit, for the waiting room's rows.
    void AddFriend(const std::string& name);
    void RemoveFriend(const std::string& name);
    bool haveFriendsSlots() const;
    bool haveThisPlayerAsFriend(const std::string& playerName) const { return Friends.Contains(playerName); }
    void GetFriendsStore();
    void UpdateList();
    void SaveFriends();
    /// The local nickname and the key's suffix.
    static std::string SaveKey();
    /// '/' would split the name when it is read back, and '|' would shift the fields of the account's records.
    static bool IsAllowedName(const std::string& name);

    List<std::string> Friends;
    bool WaitForEvent = false;
    Ref<kx_FriendListUI> FriendUI;
    Ref<engine::InputField> AddFriendField;
    std::vector<online::FriendInfo> FriendList;
    bool firstBuild = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnJoinedLobby() override;
    void OnJoinedRoom() override { CancelInvoke(); }
    void OnDisconnected(online::DisconnectCause) override { CancelInvoke(); }
    void OnFriendListUpdate(const std::vector<online::FriendInfo>& friends) override;

    void StartUpdates();
    void Lookup() const;
    void RebuildPanel() const;
    /// Drops the placeholder once a real name is listed.
    void DropPlaceholder();
    bool UsesAccount() const;
    void CheckTypedFriend(const online::FriendInfo& answer);
    Routine AskAccounts(std::string name);

    /// The typed name that the next lookup asks about, before it is added.
    std::string checking_;
};
