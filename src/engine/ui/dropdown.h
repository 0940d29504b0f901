#pragma once

#include "engine/ui/choice.h"

namespace engine {

class Button;
class ScrollView;

/// Opens a list of its options above everything else.
class Dropdown final : public Choice, public ClickHandler, public SubmitHandler {
public:
    static void Describe(Type<Dropdown>& type);

    /// Active while the list is open.
    Ref<Object> popup;
    Ref<ScrollView> list;
    /// An inactive button with a Text, in the list's content; copied for each option.
    Ref<Button> item;
    Color chosenColor;

    void Open();
    void Close();
    bool IsOpen() const { return popup && popup->ActiveSelf(); }

    void OnPointerClick(const PointerEvent&) override { OnSubmit(); }
    void OnSubmit() override;

private:
    void OnDisable() override { Close(); }
    void FillList();
    void PlaceList();
};

}  // namespace engine
