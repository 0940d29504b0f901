#include "game/player/touch/persitent_button.h"

#include "engine/ui/rect_transform.h"

namespace KRTA::Mobile {

REGISTER_COMPONENT(kx_PersitentButton);

void kx_PersitentButton::Describe(engine::Type<kx_PersitentButton>& type) {
    type.Field("Clamped", &kx_PersitentButton::Clamped).Field("ClampArea", &kx_PersitentButton::ClampArea);
}

void kx_PersitentButton::OnStart() {
    m_Transform = &engine::RectTransform::Of(Self());
    defaultPosition = m_Transform->position;
    defaultRawPosition = m_Transform->ScreenRect().Center();
    init = true;
}

void kx_PersitentButton::OnDisable() {
    // A hidden button lets go of its finger: it is back in its place when it shows again.
    PutBack();
}

void kx_PersitentButton::PutBack() {
    touchID = NoFinger;
    if (init && m_Transform) m_Transform->position = defaultPosition;
}

void kx_PersitentButton::OnPointerDown(const engine::PointerEvent& event) {
    if (touchID != NoFinger || !init) return;
    touchID = event.pointerId;
    // No finger holds it, so it is in its place; taken anew, the place follows a screen that has changed size.
    defaultRawPosition = m_Transform->ScreenRect().Center();
}

void kx_PersitentButton::OnDrag(const engine::PointerEvent& event) {
    if (!init || event.pointerId != touchID) return;
    if (Clamped && engine::Length(event.position - defaultRawPosition) > ClampArea) return;
    // Its middle under the finger, wherever its pivot is.
    m_Transform->SetScreenPosition(event.position + m_Transform->ScreenPosition() - m_Transform->ScreenRect().Center());
}

void kx_PersitentButton::OnPointerUp(const engine::PointerEvent& event) {
    if (event.pointerId == touchID) PutBack();
}

}  // namespace KRTA::Mobile
