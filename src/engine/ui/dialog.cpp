#include "engine/ui/dialog.h"

#include "engine/ui/tree/stack.h"

namespace engine {
namespace {

/// The dialogs on show, in no particular order: which one is on top is the interface's drawing order.
std::vector<Dialog*>& OnShow() {
    static std::vector<Dialog*> dialogs;
    return dialogs;
}

}  // namespace

void Dialog::Describe(Type<Dialog>& type) {
    type.Field("cancel", &Dialog::cancel);
}

REGISTER_COMPONENT(Dialog);

void Dialog::OnEnable() {
    OnShow().push_back(this);
}

void Dialog::OnDisable() {
    std::erase(OnShow(), this);
}

bool Dialog::CancelTopmost() {
    if (OnShow().empty()) return false;
    const std::span<const ui::Item> items = SystemOf<ui::Stack>().Build();
    // The last drawn is the topmost; a dialog's own object is drawn before everything in it.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        const auto dialog =
            std::ranges::find_if(OnShow(), [&](const Dialog* shown) { return &shown->Self() == &item->Self(); });
        if (dialog == OnShow().end()) continue;
        const Ref<Button> button = (*dialog)->cancel;
        if (!button || !button->IsInteractable()) return false;
        button->Click();
        return true;
    }
    return false;
}

}  // namespace engine
