/*
 * Moves a choice one option on or back.
 */
#include "engine/ui/selector.h"

namespace engine {

void Selector::Describe(Type<Selector>& type) {
    type.Base<Choice>().Action("Next", &Selector::Next).Action("Previous", &Selector::Previous);
}
REGISTER_COMPONENT(Selector);

void Selector::Step(int direction) {
    // Adding the count keeps the remainder from going negative: of four options, back from 0 gives
    // 3.
    if (interactable && !options.empty()) SetValue((value + direction + options.Count()) % options.Count());
}

}  // namespace engine
