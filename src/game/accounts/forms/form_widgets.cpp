#include "engine/input/input.h"
#include "engine/ui/widgets.h"
#include "game/prelude.h"

namespace KRTA::Passvane {

/// Shows or hides what is typed into a password field.
class kx_PasswordField : public engine::Component {
public:
    static void Describe(engine::Type<kx_PasswordField>& type);

    void Switch() {
        const bool reveal = inputField->content == engine::InputContent::Password;
        inputField->content = reveal ? engine::InputContent::Any : engine::InputContent::Password;
        iconImg->SetSprite(reveal ? VisibleIcon : HideIcon);
    }

    Ref<engine::InputField> inputField;
    Ref<engine::Image> iconImg;
    AssetRef<engine::Sprite> HideIcon, VisibleIcon;
};

/// The same in the tabbed layout.
class kx_PasswordFieldFrost : public kx_PasswordField {
public:
    static void Describe(engine::Type<kx_PasswordFieldFrost>& type) { type.Base<kx_PasswordField>(); }
};

/// Presses its object's button with a key.
class kx_SubmitButton : public engine::Component {
public:
    static void Describe(engine::Type<kx_SubmitButton>& type);

    engine::KeyCode submitKey = engine::KeyCode::Return;

private:
    void OnFrame() override {
        if (engine::Input::GetKeyDown(submitKey)) GetComponent<engine::Button>()->Click();
    }
};

REGISTER_COMPONENT(kx_PasswordField);
REGISTER_COMPONENT(kx_PasswordFieldFrost);
REGISTER_COMPONENT(kx_SubmitButton);

void kx_PasswordField::Describe(engine::Type<kx_PasswordField>& type) {
    type.Field("inputField", &kx_PasswordField::inputField, engine::Required)
        .Field("iconImg", &kx_PasswordField::iconImg, engine::Required)
        .Field("HideIcon", &kx_PasswordField::HideIcon, engine::Required)
        .Field("VisibleIcon", &kx_PasswordField::VisibleIcon, engine::Required)
        .Action("Switch", &kx_PasswordField::Switch);
}

void kx_SubmitButton::Describe(engine::Type<kx_SubmitButton>& type) {
    type.Field("submitKey", &kx_SubmitButton::submitKey);
}

}  // namespace KRTA::Passvane
