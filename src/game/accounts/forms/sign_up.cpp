#include "engine/ui/widgets.h"
#include "game/accounts/forms/form_checks.h"
#include "game/accounts/login/keystile.h"
#include "game/ground/localization/localization.h"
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
        {User().empty(), LocalizedText("usernameempty"), "Login name is empty"},
        {Nick().empty(), LocalizedText("nicknameempty")},
        {Password().empty(), LocalizedText("passwordempty")},
        {Email().empty(), LocalizedText("emailempty")},
        {!IsValidEmail(Email()), LocalizedText("emailinvalid"), "The given email is not a email format."},
        {IsPasswordShort(), engine::Format(LocalizedText("passwordshortbold"), ShortestPassword())},
        {engine::TextLength(User()) < ShortestName, LocalizedText("usernameshort")},
        {!IsValidName(User()), LocalizedText("usernameinvalid")},
        {IsNickFiltered(), LocalizedText("nicknamenaughty")},
    });
    if (valid) Submit();
}

void kx_SignUp::SignUp() {
    constexpr int ShortestName = 3;
    const bool valid = PassesChecks({
        {User().empty(), LocalizedText("loginnameempty")},
        {Nick().empty(), LocalizedText("nicknameempty"), "Nick Name is empty"},
        {Password().empty(), LocalizedText("passwordempty")},
        {RePasswordInput->text.empty(), LocalizedText("repasswordempty")},
        {Email().empty(), LocalizedText("emailempty")},
        {!IsValidEmail(Email()), LocalizedText("emailnotformat")},
        {IsPasswordShort(), engine::Format(LocalizedText("passwordshortlower"), ShortestPassword())},
        {RePasswordInput->text != Password(), LocalizedText("passwordsdiffer")},
        {engine::TextLength(User()) < ShortestName, LocalizedText("loginnameshort")},
        {!IsValidName(User()), LocalizedText("loginnameinvalid")},
        {!IsValidName(Nick()), LocalizedText("nicknameinvalid")},
        {IsNickFiltered(), LocalizedText("nicknamefiltered")},
        {Nick() == User(), LocalizedText("nicknameislogin")},
    });
    if (valid) Submit();
}
