#include "engine/ui/widgets.h"
#include "game/accounts/forms/form_checks.h"
#include "game/accounts/login/keystile.h"
#include "game/ground/localization/localization.h"

/// What the two reset forms share: first a code is mailed, then it sets a new password.
class ResetForm : public engine::Component {
public:
    static void Describe(engine::Type<ResetForm>& type);

    Ref<engine::InputField> UsernameInput, EmailInput, KeyInput, NewPassInput;

protected:
    bool AskForCode();
    /// False, and back to the first step, when the form no longer knows whose code it is.
    bool HasUser(const std::string& complaint) const;
    void Submit() const {
        kx_Keystile::Instance()->ResetPassword(user, NewPassInput->text, engine::Trim(KeyInput->text));
    }

    std::string user;
};

/// The reset form of the tabbed layout, with both steps in one panel.
class kx_ResetPasswordFrost : public ResetForm {
public:
    static void Describe(engine::Type<kx_ResetPasswordFrost>& type);

    void SendEmail() {
        if (AskForCode()) ShowStep(true);
    }
    void ChangePassword();
    void Reset() { ShowStep(false); }

    Ref<engine::Button> SendEmailButton, SubmitButton, ResetButton;

private:
    void ShowStep(bool second);
};

/// The reset form of the panel layout.
class kx_ResetPassword : public ResetForm {
public:
    static void Describe(engine::Type<kx_ResetPassword>& type);

    void SendEmail() { AskForCode(); }
    void ChangePassword();

    Ref<engine::InputField> ReNewPassInput;
};

/// The signed-in player's password change.
class kx_ChangePassword : public engine::Component {
public:
    static void Describe(engine::Type<kx_ChangePassword>& type);

    /// The form's submit.
    void ResetPassword();
    void Open() { kx_Keystile::Instance()->ChangePanel(kx_Keystile::ChangePasswordPanel); }

    Ref<engine::InputField> CurrentPassInput, NewPassInput, ReNewPassInput;

private:
    void OnDisable() override { CurrentPassInput->text = NewPassInput->text = ReNewPassInput->text = ""; }
};

REGISTER_COMPONENT(kx_ResetPasswordFrost);
REGISTER_COMPONENT(kx_ResetPassword);
REGISTER_COMPONENT(kx_ChangePassword);

void ResetForm::Describe(engine::Type<ResetForm>& type) {
    type.Field("UsernameInput", &ResetForm::UsernameInput, engine::Required)
        .Field("EmailInput", &ResetForm::EmailInput, engine::Required)
        .Field("KeyInput", &ResetForm::KeyInput, engine::Required)
        .Field("NewPassInput", &ResetForm::NewPassInput, engine::Required);
}

void kx_ResetPasswordFrost::Describe(engine::Type<kx_ResetPasswordFrost>& type) {
    type.Base<ResetForm>()
        .Field("SendEmailButton", &kx_ResetPasswordFrost::SendEmailButton, engine::Required)
        .Field("SubmitButton", &kx_ResetPasswordFrost::SubmitButton, engine::Required)
        .Field("ResetButton", &kx_ResetPasswordFrost::ResetButton, engine::Required)
        .Action("SendEmail", &kx_ResetPasswordFrost::SendEmail)
        .Action("ChangePassword", &kx_ResetPasswordFrost::ChangePassword)
        .Action("Reset", &kx_ResetPasswordFrost::Reset);
}

void kx_ResetPassword::Describe(engine::Type<kx_ResetPassword>& type) {
    type.Base<ResetForm>()
        .Field("ReNewPassInput", &kx_ResetPassword::ReNewPassInput, engine::Required)
        .Action("SendEmail", &kx_ResetPassword::SendEmail)
        .Action("ChangePassword", &kx_ResetPassword::ChangePassword);
}

void kx_ChangePassword::Describe(engine::Type<kx_ChangePassword>& type) {
    type.Field("CurrentPassInput", &kx_ChangePassword::CurrentPassInput, engine::Required)
        .Field("NewPassInput", &kx_ChangePassword::NewPassInput, engine::Required)
        .Field("ReNewPassInput", &kx_ChangePassword::ReNewPassInput, engine::Required)
        .Action("ResetPassword", &kx_ChangePassword::ResetPassword)
        .Action("Open", &kx_ChangePassword::Open);
}

bool ResetForm::AskForCode() {
    user = UsernameInput->text;
    if (!PassesChecks({{EmailInput->text.empty(), LocalizedText("emailcantbeempty")},
                       {user.empty(), LocalizedText("usernamecantbeempty")}}))
        return false;
    kx_Keystile::Instance()->RequestNewPassword(user, EmailInput->text);
    return true;
}

bool ResetForm::HasUser(const std::string& complaint) const {
    if (PassesChecks({{user.empty(), complaint}})) return true;
    kx_Keystile::Instance()->ChangePanel(kx_Keystile::ResetPanel);
    return false;
}

void kx_ResetPasswordFrost::ShowStep(bool second) {
    using Widgets = std::initializer_list<Ref<engine::Component>>;
    for (const auto& widget : Widgets{UsernameInput, EmailInput, SendEmailButton}) widget->Self().SetActive(!second);
    for (const auto& widget : Widgets{KeyInput, NewPassInput, SubmitButton, ResetButton})
        widget->Self().SetActive(second);
}

void kx_ResetPasswordFrost::ChangePassword() {
    const bool filled =
        PassesChecks({{NewPassInput->text.empty(), LocalizedText("newpasswordmissing"), "New Password is empty"},
                      {KeyInput->text.empty(), LocalizedText("keycantbeempty"), "Reset Key is misssing"}});
    if (filled && HasUser(LocalizedText("loggedoutretry"))) Submit();
}

void kx_ResetPassword::ChangePassword() {
    const bool filled = PassesChecks({{NewPassInput->text.empty(), LocalizedText("newpasswordempty")},
                                      {ReNewPassInput->text.empty(), LocalizedText("confirmpasswordempty")},
                                      {KeyInput->text.empty(), LocalizedText("keycantbeempty")}});
    if (!filled || !HasUser(LocalizedText("hasloggedout"))) return;
    if (PassesChecks({{NewPassInput->text != ReNewPassInput->text, LocalizedText("newpasswordsdiffer")}})) Submit();
}

void kx_ChangePassword::ResetPassword() {
    const std::string &current = CurrentPassInput->text, &wanted = NewPassInput->text;
    const bool valid = PassesChecks({
        {current.empty(), LocalizedText("passwordempty")},
        {wanted.empty(), LocalizedText("newpasswordempty")},
        {ReNewPassInput->text.empty(), LocalizedText("confirmpasswordempty")},
        {wanted != ReNewPassInput->text, LocalizedText("newpasswordsdiffer")},
        {wanted == current, LocalizedText("newpasswordsame")},
    });
    if (valid) kx_Keystile::Instance()->ChangePassword(current, wanted);
}
