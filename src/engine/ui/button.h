#pragma once

#include "engine/ui/selectable.h"

namespace engine {

/// Acts on a click and on submit.
class Button : public Selectable, public ClickHandler, public SubmitHandler {
public:
    static void Describe(Type<Button>& type);

    Event<> onClick;

    /// Does nothing while the button cannot be used.
    void Click();

    void OnPointerClick(const PointerEvent&) override { Click(); }
    void OnSubmit() override { Click(); }
};

}  // namespace engine
