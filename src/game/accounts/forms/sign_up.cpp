#include "engine/ui/widgets.h"
#include "game/accounts/forms/form_checks.h"
#include "game/accounts/login/keystile.h"
#include "online/accounts/keystile_data_base.h"

/// What the two sign-up forms share.
class SignUpForm : public engine::Component {
public:
    static void Describe(engine::Type<SignUpForm>& type);

    int MaxNameLenght = 15;
    bool RegexSymbols = true;
    Ref<engine::InputField> UserNameInput, NickNameInput, EmailInput, PasswordInput, RePasswordInput;

protected:
    const std::string& User() const { return UserNameInput->text; }
    std::string Nick() const { return engine::Trim(NickNameInput->text); }
    const std::string& Password() const { return PasswordInput->text; }
    const std::string& Email() const { return EmailInput->text; }
    static int ShortestPassword() { return online::kx_KeystileDataBase::Instance()->MinPasswordLenght; }
    bool IsPasswordShort() const { return engine::TextLength(Password()) < ShortestPassword(); }
    bool IsNickFiltered() const {
        return online::kx_KeystileDataBase::Instance()->FilterUserNames &&
               online::kx_KeystileDataBase::Instance()->FilterName(Nick());
    }
    void Submit() const { kx_Keystile::Instance()->SinUp(engine::Trim(User()), Nick(), Password(), Email()); }

private:
    void OnCreate() override { UserNameInput->limit = MaxNameLenght; }
    void OnFrame() override {
        std::erase_if(UserNameInput->text, [](char symbol) { return symbol == '_' || !IsValidName({symbol}); });
    }
};

/// The sign-up form of the tabbed layout.
class kx_SignUpFrost : public SignUpForm {
public:
    static void Describe(engine::Type<kx_SignUpFrost>& type);

    /// The form's submit.
    void ShowTerms();
    void TermsPressed() { SignUpButton->interactable = !SignUpButton->interactable; }

    Ref<engine::Button> SignUpButton, Terms;
    Ref<Object> TermsModal;
};

/// The sign-up form of the panel layout.
class kx_SignUp : public SignUpForm {
public:
    static void Describe(engine::Type<kx_SignUp>& type);

    void SignUp();
};

REGISTER_COMPONENT(kx_SignUpFrost);
REGISTER_COMPONENT(kx_SignUp);

void SignUpForm::Describe(engine::Type<SignUpForm>& type) {
    type.Field("MaxNameLenght", &SignUpForm::MaxNameLenght)
        .Field("RegexSymbols", &SignUpForm::RegexSymbols)
        .Field("UserNameInput", &SignUpForm::UserNameInput, engine::Required)
        .Field("NickNameInput", &SignUpForm::NickNameInput, engine::Required)
        .Field("EmailInput", &SignUpForm::EmailInput, engine::Required)
        .Field("PasswordInput", &SignUpForm::PasswordInput, engine::Required)
        .Field("RePasswordInput", &SignUpForm::RePasswordInput);
}

void kx_SignUpFrost::Describe(engine::Type<kx_SignUpFrost>& type) {
    type.Base<SignUpForm>()
        .Field("SignUpButton", &kx_SignUpFrost::SignUpButton, engine::Required)
        .Field("Terms", &kx_SignUpFrost::Terms)
        .Field("TermsModal", &kx_SignUpFrost::TermsModal)
        .Action("ShowTerms", &kx_SignUpFrost::ShowTerms)
        .Action("TermsPressed", &kx_SignUpFrost::TermsPressed);
}

void kx_SignUp::Describe(engine::Type<kx_SignUp>& type) {
    type.Base<SignUpForm>().Action("SignUp", &kx_SignUp::SignUp);
}

void kx_SignUpFrost::ShowTerms() {
    constexpr int ShortestName = 6;
    const bool valid = PassesChecks({
        {User().empty(), "Username is empty", "Login name is empty"},
        {Nick().empty(), "Nick name is empty"},
        {Password().empty(), "Password is empty"},
        {Email().empty(), "Email is empty"},
        {!IsValidEmail(Email()), "The email address is invalid", "The given email is not a email format."},
        {IsPasswordShort(), engine::Format("Your password must be at least <b>{0}</b> characters", ShortestPassword())},
        {engine::TextLength(User()) < ShortestName, "Username must be at least 6 or more characters long"},
        {!IsValidName(User()), "Username contains invalid characters"},
        {IsNickFiltered(), "No naughty nicknames, please"},
    });
    if (valid) Submit();
}

void kx_SignUp::SignUp() {
    constexpr int ShortestName = 3;
    const bool valid = PassesChecks({
        {User().empty(), "Login name is empty"},
        {Nick().empty(), "Nick name is empty", "Nick Name is empty"},
        {Password().empty(), "Password is empty"},
        {RePasswordInput->text.empty(), "Re-password is empty"},
        {Email().empty(), "Email is empty"},
        {!IsValidEmail(Email()), "The given email is not a email format."},
        {IsPasswordShort(), engine::Format("your password must be at least <b>{0}</b> characters", ShortestPassword())},
        {RePasswordInput->text != Password(), "Passwords doesn't match."},
        {engine::TextLength(User()) < ShortestName, "Login name need have at least 3 or more characters length."},
        {!IsValidName(User()), "Login Name contain not allowed characters."},
        {!IsValidName(Nick()), "Nick Name contain not allowed characters."},
        {IsNickFiltered(), "Your nick name is or contain an word that is not allowed."},
        {Nick() == User(), "Nick name can't be same as Login Name."},
    });
    if (valid) Submit();
}
