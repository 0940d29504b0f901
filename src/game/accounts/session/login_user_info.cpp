/*
 * Turns the server's sign-in reply into an account and the account's totals back into form fields.
 * The Describe functions register the fields with the engine by name. ParseFullData converts the
 * text fields, takes the friends through SetFriends and reads the metadata from JSON, all in a
 * separate object that replaces this one only at the end.
 */
#include "game/accounts/session/login_user_info.h"

void kx_UserMetaData::RawData::Describe(engine::Type<RawData>& type) {
    type.Field("WeaponsLoadouts", &kx_UserMetaData::RawData::WeaponsLoadouts)
        .Field("ClassKit", &kx_UserMetaData::RawData::ClassKit)
        .Field("MapName", &kx_UserMetaData::RawData::MapName)
        .Field("RoomTime", &kx_UserMetaData::RawData::RoomTime)
        .Field("GameMode", &kx_UserMetaData::RawData::GameMode)
        .Field("GameGoal", &kx_UserMetaData::RawData::GameGoal)
        .Field("Autofire", &kx_UserMetaData::RawData::Autofire)
        .Field("MaxPlayers", &kx_UserMetaData::RawData::MaxPlayers)
        .Field("ShopPurchases", &kx_UserMetaData::RawData::ShopPurchases);
}

void kx_UserMetaData::Describe(engine::Type<kx_UserMetaData>& type) {
    type.Field("rawData", &kx_UserMetaData::rawData);
}

// Email, both addresses and SecretKey are not registered, so code that walks the described fields
// does not meet them.
void LoginUserInfo::Describe(engine::Type<LoginUserInfo>& type) {
    type.Field("LoginName", &LoginUserInfo::LoginName)
        .Field("NickName", &LoginUserInfo::NickName)
        .Field("ID", &LoginUserInfo::ID)
        .Field("Kills", &LoginUserInfo::Kills)
        .Field("Deaths", &LoginUserInfo::Deaths)
        .Field("Score", &LoginUserInfo::Score)
        .Field("Coins", &LoginUserInfo::Coins)
        .Field("PlayTime", &LoginUserInfo::PlayTime)
        .Field("metaData", &LoginUserInfo::metaData)
        .Field("FriendList", &LoginUserInfo::FriendList)
        .Field("UserStatus", &LoginUserInfo::UserStatus);
}

bool LoginUserInfo::ParseFullData(const wire::SignInReply& data) {
    bool readable = true;
    // Notes a failure and goes on with 0, so one check after all the fields is enough. Kills of
    // "abc" would read as 0, but they clear `readable` and the whole reply is refused.
    const auto number = [&](const std::string& text) {
        const auto value = engine::ParseInt(text);
        readable &= value.has_value();
        return value.value_or(0);
    };
    // IP and FriendList are copied from this object: the reply has no field for the client's
    // current address, and SetFriends keeps the old list when the reply's line is empty.
    LoginUserInfo read{.LoginName = data.loginName,
                       .NickName = data.nick,
                       .Email = data.email,
                       .ID = number(data.id),
                       .Kills = number(data.kills),
                       .Deaths = number(data.deaths),
                       .Score = number(data.score),
                       .Coins = number(data.coins),
                       .PlayTime = number(data.playTime),
                       .IP = IP,
                       .SavedIP = data.address,
                       .SecretKey = data.sessionKey,
                       .FriendList = FriendList,
                       .UserStatus = static_cast<Status>(number(data.role))};
    if (!readable) return false;
    read.SetFriends(data.friends);
    // Unreadable metadata does not stop the sign-in. The account goes on with the default
    // settings, and the reset drops anything read before the error.
    try {
        if (!data.meta.empty()) engine::FromJson(data.meta, read.metaData);
    } catch (const engine::ContentError& error) {
        Log::Warning("The account's metadata cannot be read: {}", error.what());
        read.metaData = {};
    }
    *this = std::move(read);
    return true;
}

void LoginUserInfo::SetFriends(std::string_view line) {
    // "ann/bob" gives two names and replaces the former list rather than adding to it.
    if (!line.empty()) FriendList = engine::Split(line, '/');
}

// Writes full totals for the statistics save. Coins and play time are left out because they have
// saves of their own.
void LoginUserInfo::AddData(wire::Form& form) const {
    form.insert(
        form.end(),
        {{"kills", std::to_string(Kills)}, {"deaths", std::to_string(Deaths)}, {"score", std::to_string(Score)}});
}
