#pragma once

#include "game/accounts/session/login_user_info.h"

namespace online {
class AccountRequest;
class kx_KeystileDataBase;
}  // namespace online

/// The account session, which outlives every scene: who is signed in, and the saves that the game asks for. Guests and
/// offline players have one too; for them the saves do nothing.
class kx_DataBase : public engine::Component {
public:
    static void Describe(engine::Type<kx_DataBase>& type);
    /// None in a run that has not passed the login scene.
    static Ref<kx_DataBase> Instance() { return engine::Singleton<kx_DataBase>(); }
    /// None unless an account, not a guest, is signed in.
    static Ref<kx_DataBase> SignedIn();

    /// Takes over the account of a successful sign-in request, with its session key. False if it is none.
    bool AcceptSignIn(const online::AccountRequest& request, const std::string& address, const std::string& password);
    void OnLogin(const LoginUserInfo& info);
    void SignOut();
    /// After a password change: the profile's confirmations and the remembered login need the new one.
    void RememberPassword(const std::string& password);

    /// Adds a match's results to the totals and saves them.
    engine::RoutineHandle SaveData(int score, int kills, int deaths);
    void RecordTime() { StartPlayTime = Time::Now(); }
    /// Saves the whole seconds since RecordTime, or since the last such save.
    void StopAndSaveTime();
    void SaveNewCoins(int newCoins);
    /// Stores a new total. `done` is told whether the server confirmed it.
    void SaveCoins(int total, std::function<void(bool)> done = {});
    /// The callback runs whatever the server says, and at once when nobody is signed in.
    void SaveUserMetaData(std::function<void()> callback = {});
    void SaveValue(const std::string& key, const std::string& value, std::function<void()> callback = {});
    /// The same, telling whether the server confirmed it.
    void TrySaveValue(const std::string& key, const std::string& value, std::function<void(bool)> done);
    /// Stores the friends' names joined by '/' with the account; on the server's word the session has them too.
    void SaveFriends(const std::string& line);
    bool IsRunningTask() const { return TasksRunning > 0; }

    /// Raised when a save has changed the account.
    static inline Event<const LoginUserInfo&> OnUpdateData;

    LoginUserInfo LocalUser;
    float StartPlayTime = 0.0f;
    bool isLogged = false;
    bool isSavingData = false;
    bool isGuest = false;
    /// The password, in memory only.
    std::string CacheAccessToken;
    AssetRef<online::kx_KeystileDataBase> Data;
    int TasksRunning = 0;

private:
    void OnCreate() override;
    bool IsAccount() const { return isLogged && !isGuest; }
    wire::Form Signed(wire::Form form, int kind) const;
    Routine SaveStatistics();
    Routine SavePlayTime(int plusSeconds);
    Routine SendCoins(int total, std::function<void(bool)> done);
    Routine SendFriends(std::string line);
    Routine WatchForBan();
    void ForgetStaffEntry();

    engine::RoutineHandle banCheck_;
    /// The nick of the staff entry that this session added.
    std::string addedStaff_;
};
