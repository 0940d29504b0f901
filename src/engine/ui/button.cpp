/*
 * Turns pointer clicks, submits and the described Click action into one onClick event, with a
 * sound before it.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::Describe(Type<Button>& type) {
    type.Base<Selectable>().Field("onClick", &Button::onClick).Action("Click", &Button::Click);
}
REGISTER_COMPONENT(Button);

void Button::Click() {
    if (!IsInteractable()) return;
    PlaySound();
    onClick();
}

}  // namespace engine
