/*
 * Cleans chat text for display and keeps a container of chat rows bounded.
 */
#include "game/match/chat/chat_lines.h"

#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"

namespace {

constexpr int LongestMessage = 240, MostRows = 100;

}  // namespace

std::string SafeChatText(std::string_view text) {
    // Cut first, escape last: the cut cannot split an escape sequence.
    return engine::EscapeRichText(engine::Replace(engine::Substring(text, 0, LongestMessage), "\n", " "));
}

void AddChatRow(Ref<Object> rowTemplate, Object& container, const std::string& sender, const std::string& message) {
    const auto labels = engine::InstantiateUnder(rowTemplate, container)->GetComponentsInChildren<engine::Text>();
    labels[0]->text = sender;
    labels[1]->text = message;
    // With 102 children, 102 - 100 = 2, so children 0 and 1 go.
    for (int index = 0; index < container.ChildCount() - MostRows; ++index) engine::Destroy(container.Child(index));
}

void ClearChatRows(Object& container) {
    for (Object* row : container.Children()) {
        row->SetActive(false);
        engine::Destroy(row);
    }
}
