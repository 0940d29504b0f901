#pragma once

#include "engine/ui/widgets.h"
#include "game/accounts/session/login_user_info.h"

/// The sign-in form.
class kx_SignIn : public engine::Component {
public:
    static void Describe(engine::Type<kx_SignIn>& type);

    void DoSignIn();
    void PlayOffline();
    /// Whether a sign-in was started.
    bool SignIn();
    void SetCredentials(const std::string& user, const std::string& password);
    void ResetFields() { SetCredentials("", ""); }
    /// Shows the account's figures.
    void OnLogin(const LoginUserInfo& info);
    bool RememberMe() const { return true; }

    Ref<engine::InputField> UserNameInput, PasswordInput;
    /// They only show whether a login is remembered.
    Ref<engine::Toggle> RememberMeSwitch, RememberToggle;
    Ref<engine::Button> LoginButton;
    Ref<engine::Text> KillStatic, Deathstatic, ScoreStatic, PlayTimeStatic, CoinsText, ClanNameText;

private:
    void OnCreate() override;
    void OnDisable() override { ResetFields(); }
};
