#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace KRTA::Passvane {
NAMED_ENUM(RememberMeBehave, RememberUserName, RememberSession, NoRemember);
}

namespace online {

/// The asset "LoginSettings": where the account scripts are, the signing keys, the login scene's switches, and the
/// login that this device remembers.
class kx_KeystileDataBase : public engine::Asset {
public:
    NAMED_MEMBER_ENUM(URLType, Login, Register, DataBase, Ranking, Init, BanList, Ban, ResetPassword, ChangePassword,
                      RequestUser, Support, Creator, Clans, Shop);

    static void Describe(engine::Type<kx_KeystileDataBase>& type);
    static engine::AssetRef<kx_KeystileDataBase> Instance();

    std::string GetUrl(URLType type);
    /// A file in the scripts' folder.
    std::string UrlOf(std::string_view file);
    /// Whether the name contains a filtered word.
    bool FilterName(std::string_view userName) const;

    /// "user:password", a user name alone, or empty.
    std::string RememberCredentials() const;
    void SetRememberCredentials(std::string_view value) const;
    void DeleteRememberCredentials() const;
    static std::string GetRememberMeKey();

    /// A path that starts with "/" is on the game's server.
    std::string PhpHostPath;
    /// Replaced by each sign-in.
    std::string SecretKey;
    std::string SecretKeyLocal;
    /// Of the older, encrypted form of the remembered login.
    std::string RememberSalt;
    std::string OnLoginLoadLevel = "NextLevelName";
    std::string OfflineLoadLevel = "NextLevelName";
    bool CheckGameVersion = true;
    bool AutomaticallyLoadScene = false;
    bool UpdateIP = true;
    bool DetectBan = true;
    bool RequiredEmailVerification = true;
    bool CanRegisterSameEmail = false;
    bool BanComprobationInMid = true;
    bool PlayerCanChangeNick = true;
    bool ForceLoginScene = true;
    int MinPasswordLenght = 5;
    int CheckBanEach = 10;
    bool FilterUserNames = true;
    KRTA::Passvane::RememberMeBehave rememberMeBehave = KRTA::Passvane::RememberMeBehave::RememberSession;
    std::string LoginPhp = "kx_Login", RegisterPhp = "kx_Register", DataBasePhp = "kx_DataBase",
                RankingPhp = "kx_Ranking", InitPhp = "kx_Init", BanListPhp = "kx_BanList", BanPhp = "kx_Ban",
                ResetPassword = "kx_ResetPassword", ChangePassword = "kx_ChangePassword",
                RequestUser = "kx_RequestUser", SupportPhp = "kx_Support", DataBaseCreator = "kx_DatabaseCreator",
                ClanPhp = "kx_Clan", ShopPhp = "kx_Shop";
    bool FullLogs = false;
    engine::List<std::string> UserNameFilters;

private:
    std::optional<std::string> DecodeOlderEntry(const std::string& entry) const;
};

}  // namespace online
