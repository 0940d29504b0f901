#pragma once

#include "engine/ui/input_field.h"
#include "engine/ui/text/text_editor.h"

namespace engine {

/// The part of an input field that only its own two source files need.
struct InputField::Editing : ui::TextEditor {
    /// The text that the characters were made from, to notice when code writes the field.
    std::string source;
    /// The caret is lit from this time on.
    float blinkStart = 0.0f;
};

}  // namespace engine
