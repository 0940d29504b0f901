/*
 * Keeps a typed text as decoded characters with a caret and an anchor, the selection being
 * whatever lies between the two. Edits end in MoveTo, which holds the caret within the text. Step
 * only reports a position and moves nothing.
 */
#include "engine/ui/text/text_editor.h"

#include "engine/base/strings.h"

namespace engine::ui {

void TextEditor::Reset(std::string_view text) {
    characters_.clear();
    for (std::size_t offset = 0; offset < text.size();) characters_.push_back(DecodeUtf8(text, offset));
    MoveTo(characters_.size(), false);
}

std::string TextEditor::Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t code : characters) AppendUtf8(text, code);
    return text;
}

std::string TextEditor::Selection() const {
    return Encode(std::u32string_view(characters_).substr(SelectionBegin(), SelectionEnd() - SelectionBegin()));
}

void TextEditor::MoveTo(std::size_t position, bool extend) {
    caret_ = std::min(position, characters_.size());
    if (!extend) anchor_ = caret_;
}

void TextEditor::SelectAll() {
    anchor_ = 0;
    caret_ = characters_.size();
}

// A word step skips the blanks ahead and then the word: in "ab cd" it goes forward from 0 to 2 and
// then to 5, and back from 5 to 3. The limit is tested before a character is read, which keeps the
// index in range.
std::size_t TextEditor::Step(bool forward, bool word) const {
    const std::size_t limit = forward ? characters_.size() : 0;
    std::size_t position = caret_;
    const auto advance = [&] { forward ? ++position : --position; };
    const auto blankAhead = [&] { return characters_[forward ? position : position - 1] <= U' '; };
    if (!word && position != limit) advance();
    while (word && position != limit && blankAhead()) advance();
    while (word && position != limit && !blankAhead()) advance();
    return position;
}

void TextEditor::EraseSelection() {
    const std::size_t begin = SelectionBegin();
    characters_.erase(begin, SelectionEnd() - begin);
    MoveTo(begin, false);
}

void TextEditor::Insert(char32_t code) {
    // This also puts the caret where the selection began; without a selection it removes nothing.
    EraseSelection();
    characters_.insert(caret_, 1, code);
    MoveTo(caret_ + 1, false);
}

}  // namespace engine::ui
