#pragma once

#include "game/prelude.h"
#include "wire/account_replies.h"
#include "wire/form.h"

/// What an account keeps besides its statistics, stored on the server as JSON under the key "meta".
struct kx_UserMetaData {
    struct RawData {
        static void Describe(engine::Type<RawData>& type);

        std::string WeaponsLoadouts;
        int ClassKit = 0;
        // The settings of the room that an official account opens.
        std::string MapName = "Map_v3";
        int RoomTime = 600;
        std::string GameMode = "TDM";
        int GameGoal = 50;
        int Autofire = 1;
        int MaxPlayers = 10;
        /// The goods bought in the shop, as the shop writes them.
        std::string ShopPurchases;
    };

    static void Describe(engine::Type<kx_UserMetaData>& type);

    RawData rawData;
};

/// One account.
struct LoginUserInfo {
    NAMED_MEMBER_ENUM(Status, NormalUser, Admin, Moderator, Banned, Server = 99);

    static void Describe(engine::Type<LoginUserInfo>& type);

    /// Reads a login reply. One whose numbers cannot be read changes nothing and gives false.
    bool ParseFullData(const wire::SignInReply& data);
    /// An empty line keeps the list.
    void SetFriends(std::string_view line);
    void AddData(wire::Form& form) const;
    bool IsStaff() const { return UserStatus == Status::Admin || UserStatus == Status::Moderator; }

    std::string LoginName, NickName, Email;
    int ID = 0, Kills = 0, Deaths = 0, Score = 0, Coins = 0;
    /// Seconds.
    int PlayTime = 0;
    /// The client's address in this run, and the one that the server has on record.
    std::string IP, SavedIP;
    std::string SecretKey;
    kx_UserMetaData metaData;
    List<std::string> FriendList;
    Status UserStatus = Status::NormalUser;
};
