#pragma once

#include <memory>
#include <string>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

NAMED_ENUM(InputContent, Any, Integer, Decimal, Alphanumeric, Email, Password);

/// A box to type in, with selection and the clipboard. Return submits (a multi-line field takes it as a new line),
/// Escape stops editing and Tab goes to the next field.
class InputField final : public Selectable, public DragHandler, public SubmitHandler {
public:
    static void Describe(Type<InputField>& type);

    InputField();
    ~InputField() override;

    /// Writing it notifies nobody.
    std::string text;
    InputContent content = InputContent::Any;
    bool multiline = false;
    bool readOnly = false;
    /// In characters; 0 leaves only a generous bound.
    int limit = 0;

    /// Shows the text. Its parent is the area that it scrolls in.
    Ref<Text> valueLabel;
    /// Shown while the text is empty.
    Ref<Graphic> placeholder;
    /// Shown while editing.
    Ref<Graphic> focusMark;
    Color caretColor;

    Event<const std::string&> onChange;
    Event<const std::string&> onSubmit;
    /// After a submit too.
    Event<const std::string&> onEndEdit;

    /// Both drop whatever could not have been typed.
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);
    /// Starts editing. What was typed in this frame, such as the key that opened the field, is not taken.
    void Focus();
    void Unfocus();
    bool IsFocused() const { return focused_; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnSubmit() override;
    void Refresh() override;
    void OnFocus(bool focused) override;
    /// Takes this frame's typing. The toolkit calls it for the focused field.
    void ProcessKeys();

private:
    struct Editing;

    void OnDisable() override { Unfocus(); }
    Editing& Edit();
    void Insert(std::string_view typed);
    bool Accepts(char32_t code) const;
    void ProcessCaretKeys();
    void ProcessEditKeys();
    void FocusNeighbour(int direction);
    void ShowText();
    void ScrollToCaret();
    std::size_t IndexAt(Vector2 pixels);

    std::unique_ptr<Editing> editing_;
    bool focused_ = false;
};

}  // namespace engine
