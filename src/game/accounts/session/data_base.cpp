/*
 * Keeps the signed-in account for the whole run and ties it to the rest of the game. AcceptSignIn
 * turns a server reply into a LoginUserInfo and passes it to OnLogin, which fills LocalUser, opens
 * the rooms session, starts the ban watch and lists staff in GameTeam. SignOut takes these steps
 * back, and WatchForBan calls it once the server reports a ban. The anonymous functions at the top
 * reach the session through Instance or SignedIn, so they work on whoever is signed in when they
 * are called. OnCreate must have set Data before a sign-in is accepted.
 */
#include "game/accounts/session/data_base.h"

#include "game/accounts/session/data_base_utils.h"
#include "game/ground/settings/game_data.h"
#include "game/player/loadouts/class_manager.h"
#include "online/accounts/web_request.h"
#include "online/realtime/network.h"
#include "wire/account_protocol.h"

namespace {

// Gives nullopt for guests and before any sign-in, so the caller can tell "no account" from an
// account whose loadouts are empty.
std::optional<kx_ClassManager::AccountData> ReadLoadouts() {
    const auto session = kx_DataBase::SignedIn();
    if (!session) return std::nullopt;
    const auto& meta = session->LocalUser.metaData.rawData;
    return kx_ClassManager::AccountData{meta.WeaponsLoadouts, meta.ClassKit};
}

// Changes the metadata in memory first, because SaveUserMetaData sends whatever LocalUser holds at
// that moment. For a guest nothing is sent, yet `done` still runs.
void SaveLoadouts(const kx_ClassManager::AccountData& data, std::function<void()> done) {
    auto& meta = kx_DataBase::Instance()->LocalUser.metaData.rawData;
    meta.WeaponsLoadouts = data.WeaponsLoadouts;
    meta.ClassKit = data.ClassKit;
    kx_DataBase::Instance()->SaveUserMetaData(std::move(done));
}

void VerifyStaff(const std::string& name, const std::string& password, std::function<void(bool)> answer) {
    online::Http::PostForm(online::kx_KeystileDataBase::Instance()->UrlOf(wire::kStaffScript),
                           {{"name", name}, {"password", password}})
        .Then([answer](const online::HttpResponse& response) {
            // A failed request and any body other than the exact match word both answer false.
            answer(response.Ok() && response.body == wire::kStaffMatch);
        });
}

/// Lends the account server to the parts of the game that know nothing of it.
struct AccountLinks : engine::System {
    AccountLinks() {
        // These functions look the session up at each call, so they can be handed over before a
        // session exists.
        kx_ClassManager::SetAccountStore({&ReadLoadouts, &SaveLoadouts});
        kx_GameData::SetStaffVerifier(&VerifyStaff);
    }
};

}  // namespace

REGISTER_SYSTEM(AccountLinks);
REGISTER_COMPONENT(kx_DataBase);

void kx_DataBase::Describe(engine::Type<kx_DataBase>& type) {
    type.Field("LocalUser", &kx_DataBase::LocalUser, engine::Transient)
        .Field("isLogged", &kx_DataBase::isLogged, engine::Transient)
        .Field("isGuest", &kx_DataBase::isGuest, engine::Transient)
        .Field("TasksRunning", &kx_DataBase::TasksRunning, engine::Transient);
}

Ref<kx_DataBase> kx_DataBase::SignedIn() {
    const auto session = Instance();
    return session && session->IsAccount() ? session : nullptr;
}

void kx_DataBase::OnCreate() {
    engine::KeepAcrossScenes(Self());
    Data = online::kx_KeystileDataBase::Instance();
}

bool kx_DataBase::AcceptSignIn(const online::AccountRequest& request, const std::string& address,
                               const std::string& password) {
    // The address goes in before parsing, since ParseFullData carries IP over from the object it
    // is called on. Parsing into a local object leaves the current session untouched when the
    // reply is refused.
    LoginUserInfo info{.IP = address};
    const auto reply = request.Record<wire::SignInReply>();
    if (!reply || !info.ParseFullData(*reply)) return false;
    // SessionHash reads the key from Data, so it has to be there before the new account's first
    // signed request. A reply without a key leaves the stored one in place.
    if (!info.SecretKey.empty()) Data->SecretKey = info.SecretKey;
    OnLogin(info);
    CacheAccessToken = password;
    return true;
}

void kx_DataBase::OnLogin(const LoginUserInfo& info) {
    // Must come before anything of the new account is added: addedStaff_ still names the previous
    // account's entry here.
    ForgetStaffEntry();
    LocalUser = info;
    isLogged = true;
    isGuest = false;
    // The rooms know the player by his account from the next connection on.
    online::Network::SetSession(info.SecretKey.empty() ? "" : wire::RoomsProof(info.ID, info.SecretKey));
    // A second login without a sign-out in between would otherwise leave two watches running.
    banCheck_.Stop();
    if (Data->BanComprobationInMid) banCheck_ = StartRoutine(WatchForBan());
    kx_ClassManager::Instance()->GetID();

    const auto game = kx_GameData::Instance();
    // A nick that is already listed is left alone and not noted in addedStaff_, so signing out
    // later does not remove an entry that this session did not add.
    if (!info.IsStaff() || game->GameTeam.Exists([&](const auto& member) { return member.UserName == info.NickName; }))
        return;
    const bool admin = info.UserStatus == LoginUserInfo::Status::Admin;
    game->GameTeam.Add({info.NickName, admin ? kx_GameData::Role::Admin : kx_GameData::Role::Moderator,
                        admin ? engine::Colors::Red : engine::Colors::Blue});
    game->CurrentTeamUser = game->GameTeam.back();
    addedStaff_ = info.NickName;
}

void kx_DataBase::SignOut() {
    LocalUser = {};
    isLogged = isGuest = false;
    online::Network::SetSession({});
    CacheAccessToken.clear();
    banCheck_.Stop();
    ForgetStaffEntry();
    // ForgetStaffEntry returns early when this session added no entry, so the current team user is
    // cleared here for that case too.
    kx_GameData::Instance()->CurrentTeamUser.reset();
    kx_ClassManager::Instance()->GetID();
}

void kx_DataBase::ForgetStaffEntry() {
    if (addedStaff_.empty()) return;
    kx_GameData::Instance()->GameTeam.RemoveAll([&](const auto& member) { return member.UserName == addedStaff_; });
    kx_GameData::Instance()->CurrentTeamUser.reset();
    addedStaff_.clear();
}

void kx_DataBase::RememberPassword(const std::string& password) {
    CacheAccessToken = password;
    // A colon means that a "login:password" pair is remembered. Without one the player did not
    // have his login stored, and nothing is written.
    if (engine::Contains(Data->RememberCredentials(), ":"))
        Data->SetRememberCredentials(LocalUser.LoginName + ":" + password);
}

Routine kx_DataBase::WatchForBan() {
    for (bool banned = false; !banned;) {
        // The wait comes first, so the first question goes out CheckBanEach seconds after the
        // login.
        co_await engine::Seconds(static_cast<float>(Data->CheckBanEach));
        online::AccountRequest request(online::AccountRequest::Script::BanList,
                                       {{"typ", "1"}, {"name", LocalUser.LoginName}});
        co_await request.PostEnveloped();
        if (!request.Arrived()) co_return;
        banned = request.Says("yes");
    }
    Log::Info("You're banned");
    SignOut();
    online::Network::Disconnect();
    kx_DataBaseUtils::LoadLevel(0);
}
