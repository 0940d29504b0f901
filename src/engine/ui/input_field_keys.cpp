/*
 * Applies one frame of keyboard input to the focused field. ProcessKeys syncs the editor with
 * `text`, moves the caret, edits unless the field is read-only, and publishes any change before it
 * looks at Escape, Tab and Return. Typed, pasted and code-set text all pass through Insert, which
 * asks Accepts about each character.
 */
#include "engine/input/input.h"
#include "engine/platform/desktop.h"
#include "engine/ui/input_field_editing.h"
#include "engine/ui/text/text_block.h"
#include "engine/ui/tree/stack.h"

namespace engine {
namespace {

/// Bounds a field without a limit against a huge paste.
constexpr std::size_t MostCharacters = 4096;
constexpr char32_t ZeroWidthSpace = 0x200B;

bool ShiftHeld() {
    return Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
}

bool ControlHeld() {
    return Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
}

bool IsShortcut(KeyCode key) {
    return ControlHeld() && Input::GetKeyRepeat(key);
}

}  // namespace

// The answer depends on the caret and the characters present, so it holds only for an insertion
// made right now.
bool InputField::Accepts(char32_t code) const {
    if (code == '\n') return multiline;
    if (code < ' ' || code == 0x7F || code == ZeroWidthSpace) return false;
    const std::u32string& characters = editing_->Characters();
    const bool digit = code >= '0' && code <= '9';
    const bool atStart = editing_->Caret() == 0;
    switch (content) {
        case InputContent::Decimal:
            // One decimal point at most; the remaining rules are shared with Integer.
            if (code == '.' && characters.find('.') != std::u32string::npos) return false;
            [[fallthrough]];
        case InputContent::Integer:
            // Nothing may go before a leading minus: with the caret at the start, "-12" refuses a
            // 5, while "12" accepts a minus.
            if (atStart && characters.starts_with('-')) return false;
            return digit || (code == '-' && atStart) || (code == '.' && content == InputContent::Decimal);
        case InputContent::Alphanumeric:
            return digit || (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z');
        case InputContent::Email:
            return code != ' ';
        default:
            return true;
    }
}

// Uses `editing_` directly because SetTextWithoutNotify calls it before `text` is updated, when
// Edit() could reload the old text.
void InputField::Insert(std::string_view typed) {
    if (typed.empty()) return;
    // Done first so that the limit and Accepts see only what remains: a full field of 4 with 2
    // selected has room for 2 more.
    editing_->EraseSelection();
    const std::size_t most = limit > 0 ? static_cast<std::size_t>(limit) : MostCharacters;
    // Checking one at a time lets each character count for the next. Pasting "1.2.3" into an empty
    // Decimal field leaves "1.23".
    for (std::size_t offset = 0; offset < typed.size() && editing_->Characters().size() < most;) {
        const char32_t code = DecodeUtf8(typed, offset);
        if (Accepts(code)) editing_->Insert(code);
    }
}

void InputField::ProcessCaretKeys() {
    Editing& edit = *editing_;
    // Jumping by words would give away where a password has its blanks.
    const bool byWord = ControlHeld() && content != InputContent::Password;
    for (const bool forward : {false, true}) {
        for (int n = Input::GetKeyRepeatCount(forward ? KeyCode::RightArrow : KeyCode::LeftArrow); n > 0; --n) {
            const std::size_t edge = forward ? edit.SelectionEnd() : edit.SelectionBegin();
            // Without Shift, an arrow collapses a selection to its edge instead of stepping. With
            // 2 to 4 selected, Left goes to 2 and Right to 4.
            edit.MoveTo(edit.HasSelection() && !ShiftHeld() ? edge : edit.Step(forward, byWord), ShiftHeld());
        }
        if (Input::GetKeyRepeat(forward ? KeyCode::End : KeyCode::Home)) {
            edit.MoveTo(forward ? std::u32string::npos : 0, ShiftHeld());
        }
        if (multiline && Input::GetKeyRepeat(forward ? KeyCode::DownArrow : KeyCode::UpArrow)) {
            ShowText();
            const Rect rect = RectTransform::Of(valueLabel->Self()).LocalRect();
            const Rect caret = valueLabel->Block().CaretRect(rect, edit.Caret());
            // Aims one line height from the caret's middle. Local y points up, so going down
            // subtracts.
            const Vector2 point(caret.x, caret.Center().y + (forward ? -caret.height : caret.height));
            edit.MoveTo(valueLabel->Block().IndexAt(rect, point), ShiftHeld());
        }
    }
    if (IsShortcut(KeyCode::A)) edit.SelectAll();
    // Cutting copies here and erases in ProcessEditKeys, which runs later. In a read-only field it
    // therefore only copies.
    const bool copies = IsShortcut(KeyCode::C) || IsShortcut(KeyCode::X);
    if (copies && edit.HasSelection() && content != InputContent::Password) Clipboard::SetText(edit.Selection());
}

void InputField::ProcessEditKeys() {
    Editing& edit = *editing_;
    Insert(Input::Text());
    for (const bool forward : {false, true}) {
        for (int n = Input::GetKeyRepeatCount(forward ? KeyCode::Delete : KeyCode::Backspace); n > 0; --n) {
            // With nothing selected, selects the step to be removed, so both cases end in the same
            // erase.
            if (!edit.HasSelection()) edit.MoveTo(edit.Step(forward, ControlHeld()), true);
            edit.EraseSelection();
        }
    }
    if (IsShortcut(KeyCode::X)) edit.EraseSelection();
    if (IsShortcut(KeyCode::V)) Insert(Clipboard::Text());
    if (multiline && (Input::GetKeyRepeat(KeyCode::Return) || Input::GetKeyRepeat(KeyCode::KeypadEnter))) Insert("\n");
}

void InputField::FocusNeighbour(int direction) {
    List<InputField*> fields;
    const auto items = SystemOf<ui::Stack>().Build();
    for (const ui::Item& item : items) {
        auto* field = dynamic_cast<InputField*>(ui::PartsOf(*item.transform).selectable);
        if (!field || !field->IsInteractable()) continue;
        // Not one behind a dialog.
        const ui::Item* front = ui::Stack::Hit(items, item.place.Bounds().Center());
        if (field == this || (front && front->Self().IsChildOf(field->Self()))) fields.Add(field);
    }
    if (fields.Count() < 2) return;
    // Adding the count keeps the index from going negative: of 3 fields, stepping back from 0
    // gives (0 - 1 + 3) % 3 = 2.
    InputField& next = *fields[(fields.IndexOf(this) + direction + fields.Count()) % fields.Count()];
    next.Focus();
    // Has to follow Focus, which moves the caret to the end when the field gains focus.
    next.Edit().SelectAll();
}

void InputField::ProcessKeys() {
    if (!focused_) return;
    if (!IsInteractable()) return Unfocus();

    // Syncs with `text` once; the helpers below then use `editing_` as it is.
    Editing& edit = Edit();
    const auto before = std::pair(edit.Caret(), edit.Characters().size());
    const bool replaces = edit.HasSelection();
    ProcessCaretKeys();
    if (!readOnly) ProcessEditKeys();
    const bool moved = before != std::pair(edit.Caret(), edit.Characters().size());
    if (moved) edit.blinkStart = Time::Unscaled();
    // Typing "b" over a selected "a" can leave caret and length unchanged, so a change in the
    // selection counts as well. The full comparison then rules out mere caret moves.
    if ((moved || replaces != edit.HasSelection()) && edit.Text() != text) {
        text = edit.source = edit.Text();
        onChange(std::string(text));
    }

    if (Input::GetKeyDown(KeyCode::Escape)) {
        Unfocus();
    } else if (Input::GetKeyDown(KeyCode::Tab)) {
        FocusNeighbour(ShiftHeld() ? -1 : 1);
    } else if (!multiline && (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter))) {
        // The focus goes first, and quietly, so that a listener can take it back for the next line.
        const std::string submitted = text;
        focused_ = false;
        Unfocus();
        onSubmit(submitted);
        onEndEdit(submitted);
    }
}

}  // namespace engine
