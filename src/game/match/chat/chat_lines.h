#pragma once

#include "game/prelude.h"

/// A player's words as a label may show them: on one line, of bounded length, with no tag obeyed.
std::string SafeChatText(std::string_view text);

/// Adds a row with two labels, sender and message, and drops the oldest rows of a long list.
void AddChatRow(Ref<Object> rowTemplate, Object& container, const std::string& sender, const std::string& message);
void ClearChatRows(Object& container);
