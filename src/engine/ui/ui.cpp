/*
 * Answers questions about the pointer and moves the keyboard focus, on top of the Stack and
 * InputSystem systems. Raycast builds the stack and returns the object hit, and IsPointerOverUi
 * asks it about touches or the mouse. The focus itself is stored in InputSystem::selected, which
 * Select changes before telling the widgets involved.
 */
#include "engine/ui/ui.h"

#include "engine/input/input.h"
#include "engine/platform/cursor.h"
#include "engine/ui/input_field.h"
#include "engine/ui/tree/dispatch.h"
#include "engine/ui/tree/input_system.h"
#include "engine/ui/tree/stack.h"

namespace engine::Ui {

Ref<Object> Raycast(Vector2 pixels) {
    // Each call lays out and refreshes the whole UI again, and replaces the items of any earlier
    // Build.
    const ui::Item* hit = ui::Stack::Hit(SystemOf<ui::Stack>().Build(), pixels);
    return hit ? &hit->Self() : nullptr;
}

bool IsPointerOverUi() {
    const auto isOver = [](Vector2 pixels) { return static_cast<bool>(Raycast(pixels)); };
    // While there are touches the mouse is not asked, and one touch over the UI is enough.
    if (!Input::Touches().empty()) return std::ranges::any_of(Input::Touches(), isOver, &Touch::position);
    return !Cursor::IsGrabbed() && isOver(Input::MousePosition());
}

Ref<Object> Selected() {
    return SystemOf<ui::InputSystem>().selected;
}

void Select(Ref<Object> object) {
    const auto tell = [](Ref<Object> owner, bool focused) {
        if (const Ref<Selectable> widget = owner ? owner->GetComponent<Selectable>() : nullptr)
            widget->OnFocus(focused);
    };
    if (Selected() == object) return;
    // The new focus is stored before the old owner is told, so its listeners already see it
    // through Selected.
    tell(std::exchange(SystemOf<ui::InputSystem>().selected, object), false);
    // A listener of the field that has just ended may have moved the focus again.
    if (Selected() == object) tell(object, true);
}

bool IsTyping() {
    const Ref<InputField> field = Selected() ? Selected()->GetComponent<InputField>() : nullptr;
    return field && field->IsFocused();
}

void Submit(Ref<Object> object) {
    ui::Send(ui::ReceiverOf<SubmitHandler>(object), &SubmitHandler::OnSubmit);
}

}  // namespace engine::Ui
