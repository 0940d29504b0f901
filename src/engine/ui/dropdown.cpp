/*
 * Shows the options as rows copied from a template button, and sets the value when one is clicked.
 * Open activates the popup, fills it and places it; Close removes the rows again, so each opening
 * starts from the current options. The popup's own active flag is the only record of being open.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

constexpr float TallestList = 278.0f;
constexpr float ListGap = 4.0f;

}  // namespace

void Dropdown::Describe(Type<Dropdown>& type) {
    // The three required references are used without null checks when the list opens.
    type.Base<Choice>()
        .Field("popup", &Dropdown::popup, Required)
        .Field("list", &Dropdown::list, Required)
        .Field("item", &Dropdown::item, Required)
        .Field("chosenColor", &Dropdown::chosenColor)
        .Action("Open", &Dropdown::Open)
        .Action("Close", &Dropdown::Close);
}
REGISTER_COMPONENT(Dropdown);

void Dropdown::OnSubmit() {
    if (!IsInteractable()) return;
    PlaySound();
    IsOpen() ? Close() : Open();
}

void Dropdown::Open() {
    if (IsOpen() || options.empty()) return;
    popup->SetActive(true);
    FillList();
}

void Dropdown::Close() {
    if (!IsOpen()) return;
    popup->SetActive(false);
    for (Object* row : list->content->Self().Children()) {
        // The template lives among the rows and must survive for the next opening.
        if (row == &item->Self()) continue;
        row->SetActive(false);
        Destroy(row);
    }
}

void Dropdown::FillList() {
    Ref<Object> chosen;
    for (int index = 0; index < options.Count(); ++index) {
        const Ref<Object> row = InstantiateUnder(item->Self(), list->content->Self());
        // The copies are still inactive here, so the search has to include inactive objects.
        Text& caption = *row->GetComponentInChildren<Text>(Inactive::Include);
        caption.text = options[index];
        if (index == value) {
            caption.color = chosenColor;
            chosen = row;
        }
        row->GetComponent<Button>()->onClick.Add(this, [this, index] {
            // Closing first means that IsOpen() is already false while SetValue runs.
            Close();
            SetValue(index);
        });
        row->SetActive(true);
    }
    PlaceList();
    // Comes after PlaceList, which sets the list's height.
    if (chosen) list->Reveal(RectTransform::Of(*chosen));
}

void Dropdown::PlaceList() {
    RectTransform& frame = RectTransform::Of(list->Self());
    const auto hang = [&](bool above) {
        const float edge = above ? 1.0f : 0.0f;
        frame.anchor = Anchors{{0.0f, edge}, {1.0f, edge}};
        // The pivot is the edge facing the anchor, so extra height grows away from it.
        frame.pivot = Vector2(0.5f, 1.0f - edge);
        frame.position = {0.0f, above ? ListGap : -ListGap};
    };
    hang(false);
    frame.size.y = std::min(list->content->LocalRect().height, TallestList);
    // The bottom edge is below the screen, so the list hangs above instead.
    if (frame.ScreenRect().y < 0.0f) hang(true);
}

}  // namespace engine
