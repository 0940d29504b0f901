/*
 * Shows one text and sets the timer that destroys the whole notice object, so its creator need not
 * remove it.
 */
#include "game/match/hud/left_notifier.h"

#include "engine/ui/text.h"

REGISTER_COMPONENT(kx_UILeftNotifier);

void kx_UILeftNotifier::Describe(engine::Type<kx_UILeftNotifier>& type) {
    type.Field("m_Text", &kx_UILeftNotifier::m_Text, engine::Required);
}

void kx_UILeftNotifier::SetInfo(const std::string& text, float seconds) {
    m_Text->text = text;
    engine::Destroy(Self(), seconds);
}
