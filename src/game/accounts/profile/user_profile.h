#pragma once

#include "engine/ui/widgets.h"
#include "game/accounts/session/login_user_info.h"

/// What the two profiles share: they show the account whenever it changes, sign out and open the ranking.
class ProfileView : public engine::Component {
public:
    static void Describe(engine::Type<ProfileView>& type);

    /// Shows the account; nothing without a session.
    void OnLogin();
    void SignOut();
    void OpenRanking();

    Ref<engine::Text> NameText, ScoreText, KillsText, DeathsText, PlayTimeText;
    /// The scene binds its lobby's sign-out to this.
    Event<> OnSignOut;

protected:
    void OnStart() override;
    virtual void ShowName(const std::string& nick);
    virtual void ShowAccount(const LoginUserInfo& user) = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The profile with the nick and password changes.
class kx_UserProfile : public ProfileView {
public:
    static void Describe(engine::Type<kx_UserProfile>& type);
    static Ref<kx_UserProfile> Instance() { return engine::Singleton<kx_UserProfile>(); }

    void OnSettings();
    void OnProfile();
    void ChangeName();
    void ChangePass();
    /// Shows the text for a few seconds.
    void SetLog(const std::string& text);

    Ref<engine::Text> ProfileNameText, CoinsText, BarCoinsText, ClanText, LogText;
    Ref<Object> ProfileWindow, SettingsWindow, ChangeNameWindow, SuccessWindow, ChangeNameButton;
    Ref<engine::InputField> CurrentPassNick, NewNickInput, CurrentPassInput, NewPassInput, RePassInput;
    bool isSettingOpen = false, isOpen = false;

private:
    void OnStart() override;
    void ShowName(const std::string& nick) override;
    void ShowAccount(const LoginUserInfo& user) override;
    void Refuse(const std::string& reason);
    Routine SendNick(std::string nick);
    Routine SendPassword(std::string current, std::string wanted);
};

/// The profile with the player's level.
class kx_UserProfileField : public ProfileView {
public:
    static void Describe(engine::Type<kx_UserProfileField>& type);
    static Ref<kx_UserProfileField> Instance() { return engine::Singleton<kx_UserProfileField>(); }

    Ref<engine::Text> LevelText, KillsDeathText;
    Ref<engine::Image> LevelIcon, ProgressSlider;

private:
    void ShowAccount(const LoginUserInfo& user) override;
};
