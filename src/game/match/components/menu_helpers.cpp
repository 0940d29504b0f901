/*
 * Holds small menu components that work independently of one another. Some act once when their
 * object is created or starts, such as filling the quality choice or shifting a drop-down's
 * backdrop. Others wait for a named action from the interface, such as toggling a window or
 * opening a page.
 */
#include "game/match/components/menu_helpers.h"

#include "engine/animation/animator.h"
#include "engine/platform/desktop.h"
#include "engine/platform/files.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/ui/widgets.h"

void kx_WindowAnimator::Describe(engine::Type<kx_WindowAnimator>& type) {
    type.Field("Anim", &kx_WindowAnimator::Anim, engine::Required)
        .Field("Parameter", &kx_WindowAnimator::Parameter, engine::Required)
        .Field("m_Text", &kx_WindowAnimator::m_Text, engine::Required)
        .Field("Showing", &kx_WindowAnimator::Showing)
        .Action("Do", &kx_WindowAnimator::Do);
}

void kx_WindowAnimator::OnCreate() {
    // Remembers which way the arrows point at first, as Do() derives later labels from it.
    hasDefaultVert_ = m_Text->text == ">>";
}

void kx_WindowAnimator::Do() {
    Showing = !Showing;
    Anim->SetBool(Parameter, Showing);
    // A window that starts out showing with "<<" has hasDefaultVert_ false; the first Do() makes
    // Showing false, the two are equal, and the label becomes ">>".
    m_Text->text = Showing == hasDefaultVert_ ? ">>" : "<<";
}

void RectTransformExtensions::SetTop(engine::RectTransform& rectangle, float top) {
    rectangle.margin.top = top;
}

void RectTransformExtensions::SetBottom(engine::RectTransform& rectangle, float bottom) {
    rectangle.margin.bottom = bottom;
}

void FixDropdown::OnStart() {
    constexpr float BlankDrop = 190.0f, ShadowTop = -22.0f, ShadowBottom = -95.0f;
    const auto& anchor = engine::RectTransform::Of(Self()).anchor;
    // Only a rectangle whose anchor starts at the very top of its parent is adjusted; others keep
    // their layout.
    if (!anchor || anchor->min.y != 1.0f) return;

    engine::RectTransform::Of(*Self().Find("Blank")).position.y -= BlankDrop;
    auto& shadow = engine::RectTransform::Of(*Self().Find("Shadow"));
    // Margins count inwards, so these negative values push the shadow's edges outwards, by 22 at
    // the top and 95 at the bottom.
    RectTransformExtensions::SetTop(shadow, ShadowTop);
    RectTransformExtensions::SetBottom(shadow, ShadowBottom);
}

void OpenLink::Describe(engine::Type<OpenLink>& type) {
    type.Field("URL", &OpenLink::URL).MainField("URL").Action("OpenURL", &OpenLink::OpenURL);
}

void OpenLink::OpenURL() {
    if (!URL.empty()) engine::OpenUrl(URL);
}

void PopulateQualitySettings::OnCreate() {
    List<std::string> names;
    // The order is kept, so an option's index is also that of its quality level.
    for (const std::string& name : engine::Graphics::QualityNames()) names.Add(engine::ToUpper(name));
    GetComponent<engine::Choice>()->SetOptions(std::move(names));
}

Ref<IMG2Sprite> IMG2Sprite::instance() {
    return engine::Singleton<IMG2Sprite>();
}

AssetRef<engine::Sprite> IMG2Sprite::LoadNewSprite(const std::filesystem::path& filePath) {
    const auto bytes = engine::ReadFile(filePath);
    const auto texture = bytes ? engine::Texture::Decode(*bytes) : nullptr;
    return texture ? engine::Sprite::FromTexture(texture) : nullptr;
}

void Click::OnStart() {
    animator = GetComponent<engine::Animator>();
}

REGISTER_COMPONENT(kx_WindowAnimator);
REGISTER_COMPONENT(FixDropdown);
REGISTER_COMPONENT(OpenLink);
REGISTER_COMPONENT(PopulateQualitySettings);
REGISTER_COMPONENT(IMG2Sprite);
REGISTER_COMPONENT(Click);
