/*
 * Reports what the UI shows and where a pointer can use it. Both lookups run through FindWidget,
 * which has the stack build its items, walks the object trees from their roots and passes each
 * match under a canvas to Judge. Judge tests a match step by step, and the step at which it stops
 * sets its standing. The best verdict wins, so a failed search still explains the candidate that
 * came closest.
 */
#include "engine/ui/inspect.h"

#include "engine/platform/cursor.h"
#include "engine/ui/drawing/gui_queue.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/tree/dispatch.h"
#include "engine/ui/tree/placement.h"
#include "engine/ui/tree/stack.h"

namespace engine {
namespace {

// Compared with the product of the item's opacity and the text's alpha: 0.1 of each gives 0.01,
// which is unreadable.
constexpr float FaintestReadable = 0.02f;

/// From the least to the most telling: of several candidates, the one that got furthest is reported.
enum class Standing { Missing, Hidden, NotAWidget, Covered, Disabled, Usable };

struct Verdict {
    // Compared before depth, so a usable widget far back beats a covered one in front.
    Standing standing = Standing::Missing;
    WidgetPoint widget;
    // Index among the stack's items, set only for a usable widget and 0 otherwise.
    std::ptrdiff_t depth = 0;
};

Ref<Object> WidgetAbove(Ref<Object> object) {
    return ui::ReceiverOf<PressHandler, ClickHandler, DragHandler>(object);
}

// A partly clipped text still counts. The comparisons are strict, so one that merely touches the
// clip's edge does not.
bool IsReadable(const ui::Item& item, const Text& text) {
    const Rect bounds = item.place.Bounds();
    const bool inView = glm::all(glm::lessThan(bounds.Min(), item.clip.Max())) &&
                        glm::all(glm::greaterThan(bounds.Max(), item.clip.Min()));
    return inView && text.Enabled() && item.opacity * text.ShownColor().a >= FaintestReadable;
}

Verdict Judge(Object& object, std::span<const ui::Item> items) {
    const auto refuse = [&](Standing standing, const std::string& reason) {
        return Verdict{standing, {&object, Vector2(0.0f), object.Path() + " is " + reason}};
    };
    if (!object.ActiveInHierarchy()) return refuse(Standing::Hidden, "hidden");
    const Ref<Object> widget = WidgetAbove(&object);
    if (!widget) return refuse(Standing::NotAWidget, "not part of a widget");
    // Items are matched by the object's address. An active object without an item is not on show.
    const auto item = std::ranges::find(items, &object, [](const ui::Item& shown) { return &shown.Self(); });
    if (item == items.end()) return refuse(Standing::Hidden, "hidden");
    const Rect area = ui::Intersection(item->place.Bounds(), item->clip);
    if (!ui::HasArea(area)) return refuse(Standing::Hidden, "hidden: it is out of view");

    // The middle of a row may belong to a button inside it.
    std::string cover = "disabled: it lets the pointer through";
    // For an area from x = 100 that is 200 wide, this tries 200, 150, 250, 110 and 290 at
    // mid-height. The first point that reaches the widget decides.
    for (const float across : {0.5f, 0.25f, 0.75f, 0.05f, 0.95f}) {
        const Vector2 point(area.x + area.width * across, area.Center().y);
        const ui::Item* hit = ui::Stack::Hit(items, point);
        // Receivers are compared, not the objects hit, so a label on top of its own button counts
        // as the button.
        if (hit && WidgetAbove(&hit->Self()) == widget) {
            const Ref<Selectable> selectable = widget->GetComponent<Selectable>();
            if (selectable && !selectable->IsInteractable()) return refuse(Standing::Disabled, "disabled");
            if (Cursor::IsGrabbed()) return refuse(Standing::Disabled, "out of reach: the pointer is locked");
            // The result names the widget, not the matched label inside it, while the depth is
            // that of the matched object's item.
            return {Standing::Usable, {widget, point, ""}, item - items.begin()};
        }
        // Each blocked sample overwrites the last, so the final one names the cover.
        if (hit && item->takesPointer) cover = "covered by " + hit->Self().Path();
    }
    return refuse(Standing::Covered, cover);
}

template <class Test>
void JudgeTree(Object& object, std::span<const ui::Item> items, Test& matches, Verdict& best) {
    if (matches(object) && ui::RootCanvasOf(object)) {
        Verdict verdict = Judge(object, items);
        // Strictly greater, so the first of equal verdicts stays. Of two usable matches at depths
        // 4 and 9, the second wins.
        if (std::pair(verdict.standing, verdict.depth) > std::pair(best.standing, best.depth))
            best = std::move(verdict);
    }
    for (Object* child : object.Children()) JudgeTree(*child, items, matches, best);
}

template <class Test>
WidgetPoint FindWidget(const std::string& missing, Test matches) {
    const std::span<const ui::Item> items = SystemOf<ui::Stack>().Build();
    // Judge never returns Missing, so the first match under a canvas replaces this message.
    Verdict best{Standing::Missing, {nullptr, Vector2(0.0f), missing}};
    for (Object* root : RootObjects()) JudgeTree(*root, items, matches, best);
    return best.widget;
}

/// The object has the last name, and its ancestors have the others in that order, with any levels between them.
bool FitsPath(const Object& object, const List<std::string>& names) {
    if (object.Name() != names.back()) return false;
    // For "Map/Next" this starts at 0, the index of "Map". A parent "Panel" leaves it there, and
    // "Map" above that lowers it to -1, which means that all names were found.
    int wanted = names.Count() - 2;
    for (Ref<Object> above = object.Parent(); above && wanted >= 0; above = above->Parent()) {
        if (above->Name() == names[wanted]) --wanted;
    }
    return wanted < 0;
}

}  // namespace

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts = SystemOf<ui::GuiQueue>().Texts();
    for (const ui::Item& item : SystemOf<ui::Stack>().Build()) {
        for (Graphic* graphic : ui::PartsOf(*item.transform).graphics) {
            const auto* text = dynamic_cast<Text*>(graphic);
            if (text && IsReadable(item, *text)) texts.push_back(text->PlainText());
        }
    }
    // Runs last so that it covers the queue's texts as well as the stack's.
    std::erase_if(texts, IsBlank);
    return texts;
}

WidgetPoint FindWidgetByText(std::string_view text) {
    const std::string wanted = ToUpper(Trim(text));
    return FindWidget(Format("no widget shows \"{0}\"", text), [&](const Object& object) {
        // One enabled match among the object's texts is enough. Whether the object is active is
        // left to Judge, which can then report it as hidden.
        return object.GetComponents<Text>().Exists(
            [&](const Ref<Text>& label) { return label->Enabled() && ToUpper(Trim(label->PlainText())) == wanted; });
    });
}

WidgetPoint FindWidgetByName(std::string_view name) {
    const List<std::string> names = Split(name, '/');
    // Comparing the whole name first also finds an object whose own name contains a slash.
    return FindWidget(Format("no widget is named \"{0}\"", name),
                      [&](const Object& object) { return object.Name() == name || FitsPath(object, names); });
}

}  // namespace engine
