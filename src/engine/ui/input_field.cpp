/*
 * Runs the text field's focus, pointer handling and display. The public `text` is the value, while
 * Editing holds the same text as characters with a caret and selection; Edit() reloads those
 * whenever code has written `text`. Refresh puts the text into the label, scrolls it to the caret
 * and then sets the marks.
 */
#include "engine/ui/input_field.h"

#include "engine/input/input.h"
#include "engine/ui/input_field_editing.h"
#include "engine/ui/text/text_block.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

constexpr char32_t PasswordDot = 0x2022;
constexpr float BlinkSeconds = 1.0f, LitShare = 0.6f;
constexpr float MultilinePadding = 8.0f;

}  // namespace

void InputField::Describe(Type<InputField>& type) {
    // Only the label is required; the placeholder and focus mark are checked before use.
    type.Base<Selectable>()
        .Field("text", &InputField::text)
        .Field("content", &InputField::content)
        .Field("multiline", &InputField::multiline)
        .Field("readOnly", &InputField::readOnly)
        .Field("limit", &InputField::limit)
        .Field("valueLabel", &InputField::valueLabel, Required)
        .Field("placeholder", &InputField::placeholder)
        .Field("focusMark", &InputField::focusMark)
        .Field("caretColor", &InputField::caretColor)
        .Field("onChange", &InputField::onChange)
        .Field("onSubmit", &InputField::onSubmit)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Action("SetText", &InputField::SetText)
        .Action("Focus", &InputField::Focus);
}
REGISTER_COMPONENT(InputField);

// Editing is incomplete in the header, so both the constructor and the destructor belong here.
InputField::InputField() : editing_(std::make_unique<Editing>()) {}
InputField::~InputField() = default;

InputField::Editing& InputField::Edit() {
    if (editing_->source != text) {
        editing_->source = text;
        editing_->Reset(text);
    }
    return *editing_;
}

void InputField::SetText(const std::string& value) {
    const std::string before = text;
    SetTextWithoutNotify(value);
    // Compares the filtered result, so a value whose characters were all dropped from an empty
    // field raises no event. Listeners get a copy, which stays intact if they write `text`.
    if (text != before) onChange(std::string(text));
}

void InputField::SetTextWithoutNotify(const std::string& value) {
    // Emptied first because Insert judges each character by those already there. Setting `source`
    // along with `text` keeps Edit() from reloading and losing the caret.
    editing_->Reset({});
    Insert(value);
    text = editing_->source = editing_->Text();
}

void InputField::Focus() {
    Ui::Select(Self());
    // It may have been selected while it could not be used.
    if (!focused_) OnFocus(true);
}

void InputField::Unfocus() {
    if (Ui::Selected() == &Self()) Ui::Select(nullptr);
}

void InputField::OnFocus(bool focused) {
    // A field that cannot be used never becomes focused. Only a real change acts: gaining focus
    // puts the caret at the end, losing it raises onEndEdit.
    const bool wasFocused = std::exchange(focused_, focused && IsInteractable());
    if (focused_ && !wasFocused) {
        Edit().MoveTo(std::u32string::npos, false);
        editing_->blinkStart = Time::Unscaled();
    }
    if (wasFocused && !focused_) onEndEdit(std::string(text));
}

void InputField::OnSubmit() {
    Focus();
}

std::size_t InputField::IndexAt(Vector2 pixels) {
    // The label may still hold older text, and the index has to fit the current one.
    ShowText();
    const RectTransform& area = RectTransform::Of(valueLabel->Self());
    return valueLabel->Block().IndexAt(area.LocalRect(), area.ScreenToLocal(pixels));
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    Focus();
    if (!focused_) return;
    const std::size_t index = IndexAt(event.position);
    // A repeated click selects everything only if it lands where the caret already is; elsewhere
    // it just moves the caret.
    if (event.clickCount > 1 && index == Edit().Caret()) {
        Edit().SelectAll();
    } else {
        Edit().MoveTo(index, Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift));
    }
    editing_->blinkStart = Time::Unscaled();
}

void InputField::OnDrag(const PointerEvent& event) {
    if (focused_) Edit().MoveTo(IndexAt(event.position), true);
}

void InputField::ShowText() {
    Text& label = *valueLabel;
    if (content == InputContent::Password) {
        label.text.clear();
        // One dot for each character, not each byte, so that indices in the label match those in
        // the editor.
        for (std::size_t count = Edit().Characters().size(); count > 0; --count) AppendUtf8(label.text, PasswordDot);
    } else {
        label.text = text;
    }
    // Typed markup must show as plain characters.
    label.rich = false;
    label.overflow = TextOverflow::Visible;
    if (!multiline) return;
    for (Text* shown : {&label, placeholder.As<Text>().Get()}) {
        if (!shown) continue;
        shown->wrap = true;
        shown->align = Alignment::TopLeft;
        shown->padding.top = shown->padding.bottom = MultilinePadding;
    }
}

void InputField::ScrollToCaret() {
    RectTransform& area = RectTransform::Of(valueLabel->Self());
    if (!focused_) {
        area.position = Vector2(0.0f);
        return;
    }
    const Rect rect = area.LocalRect(), window = valueLabel->padding.Shrink(rect);
    ui::TextBlock& block = valueLabel->Block();
    const Rect caret = block.CaretRect(rect, Edit().Caret()), end = block.CaretRect(rect, Edit().Characters().size());
    // Here y points up, so a positive shift raises the text. `least` brings the caret above the
    // window's bottom, `most` stops at the caret's top or the text's end; if they conflict,
    // `least` wins.
    if (multiline) {
        const float least = std::max(window.y - caret.y, 0.0f);
        const float most = std::min(window.Max().y - caret.Max().y, window.y - end.y);
        area.position.y = Clamp(area.position.y, least, std::max(least, most));
    } else {
        // With a window from 0 to 100, the caret at 150 and the end at 180, the shift may lie from
        // -80 to -50, so a field at 0 moves to -50. Text that fits gives 0 for both bounds.
        const float most = std::min(window.Max().x - caret.x, 0.0f);
        const float least = std::max(window.x - caret.x, window.Max().x - end.x);
        area.position.x = Clamp(area.position.x, std::min(least, most), most);
    }
}

void InputField::Refresh() {
    if (placeholder) placeholder->CrossFadeAlpha(text.empty() ? 1.0f : 0.0f, 0.0f);
    if (focusMark) focusMark->CrossFadeAlpha(focused_ ? 1.0f : 0.0f, 0.0f);
    ShowText();
    ScrollToCaret();

    ui::TextBlock::Marks marks;
    if (focused_) {
        const Editing& edit = Edit();
        // The caret is lit for the first 0.6 of each second, and hidden while there is a
        // selection.
        const bool lit = Repeat(Time::Unscaled() - edit.blinkStart, BlinkSeconds) < BlinkSeconds * LitShare;
        marks = {edit.SelectionBegin(), edit.SelectionEnd(), lit && !edit.HasSelection(), caretColor};
    }
    valueLabel->Block().SetMarks(marks);
}

}  // namespace engine
