#pragma once

#include "game/accounts/session/login_user_info.h"

namespace engine {
class Animator;
class CanvasGroup;
class Text;
}  // namespace engine
namespace online {
class AccountRequest;
}  // namespace online
class kx_BanSystem;
class kx_DataBase;
class kx_SignIn;
class PanelSwitcher;

/// The login scene's controller: connects to the account server, carries the forms' requests and loads the next scene.
class kx_Keystile : public engine::Component {
public:
    enum Panel {
        SignInPanel,
        SignUpPanel,
        VerifyPanel,
        WelcomePanel,
        RegisteredPanel,
        ChangePasswordPanel,
        ResetPanel,
        ResetCodePanel
    };

    static void Describe(engine::Type<kx_Keystile>& type);
    static Ref<kx_Keystile> Instance() { return engine::Singleton<kx_Keystile>(); }

    // The scene's buttons.
    void ManualStart();
    void PlayAsGuest();
    void LoadOffline();
    void Continue();
    void SignOut();
    void Exit() { engine::Quit(); }
    void LoadAdminPanel();
    void LoadClanMenu();
    void ShowTerms(bool show) { TermsAndConditions->SetActive(show); }
    void ChangePanel(int id);

    // Each is ignored while another request runs.
    void Login(const std::string& user, const std::string& pass);
    void SinUp(const std::string& user, const std::string& nick, const std::string& pass, const std::string& email);
    void RequestNewPassword(const std::string& user, const std::string& email);
    void ResetPassword(const std::string& user, const std::string& pass, const std::string& key);
    void ChangePassword(const std::string& pass, const std::string& newpass);

    /// `duration` is the notification's speed: the smaller, the longer it stays; 0 is normal.
    void SetLogText(const std::string& text, float duration = 0.0f);
    void ClearLogText();
    /// Shows what an error code means.
    void ErrorType(const std::string& reply);
    /// Starts a sign-in with the remembered login, if there is one.
    bool CheckSessionCredentials();

    // The steps of the start, for the key exchange and the ban list.
    void StartSequence() { StartRoutine(Init()); }
    void ShowOffline();
    void ShowProgress(const std::string& text);
    /// Lets the player sign in, or does it for him, saying `authenticating` meanwhile.
    void OpenSignIn(const std::string& authenticating);

    /// The tabbed layout, whose panel manager changes the panels and which has no loading overlay.
    bool FrostUI = false;
    Ref<engine::Animator> wrongAnimator, PanelAnim;
    Ref<engine::Text> ErrorText, LogText, LoginSuccessText;
    Ref<PanelSwitcher> PanelManager;
    List<Ref<Object>> Panels;
    Ref<Object> LoadingUI, SessionTemplate, TermsAndConditions, AdminPanelButon, ClanButton, OutdatedUI;
    /// Holds the button for ManualStart; shown while the server cannot be reached.
    Ref<Object> RetryUI;
    Ref<engine::CanvasGroup> FadeAlpha;
    Event<> OnLogin, OnLogOut;

    bool isRequesting = false;
    bool isLogin = false;
    LoginUserInfo LocalUserInfo;
    std::string currentIP;

private:
    void OnCreate() override;
    void OnStart() override;
    void Connect();
    Routine Init();
    Routine SwitchPanel(int id);
    Routine FadeTo(std::string scene);
    void SetRequesting(bool requesting);
    bool CanRequest() const;
    Routine SendSignIn(std::string user, std::string pass);
    /// Sends an enveloped request and runs `succeeded` on "success"; any other reply is shown as an error.
    Routine Send(online::AccountRequest request, std::function<void()> succeeded, const char* logName = nullptr);

    Ref<kx_DataBase> DataBase;
    Ref<kx_BanSystem> Ban;
    Ref<kx_SignIn> SignIn;
    engine::RoutineHandle panelChange_, sceneChange_;
};
