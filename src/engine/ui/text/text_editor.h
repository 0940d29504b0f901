#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::ui {

/// The characters, caret and selection of a text being typed. Positions are gaps between characters.
class TextEditor {
public:
    /// Replaces everything and puts the caret at the end.
    void Reset(std::string_view text);
    const std::u32string& Characters() const { return characters_; }
    std::string Text() const { return Encode(characters_); }

    std::size_t Caret() const { return caret_; }
    std::size_t SelectionBegin() const { return std::min(caret_, anchor_); }
    std::size_t SelectionEnd() const { return std::max(caret_, anchor_); }
    bool HasSelection() const { return caret_ != anchor_; }
    std::string Selection() const;

    /// `extend` keeps the other end of the selection where it is.
    void MoveTo(std::size_t position, bool extend);
    void SelectAll();
    /// The gap one character, or one word, before or after the caret.
    std::size_t Step(bool forward, bool word) const;

    void EraseSelection();
    void Insert(char32_t code);

private:
    static std::string Encode(std::u32string_view characters);

    std::u32string characters_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
};

}  // namespace engine::ui
