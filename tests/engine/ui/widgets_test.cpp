/*
 * Drives the widgets through queued input and checks the callbacks, states and visible texts that
 * result. Tests of the shared panel run once with the mouse and once with touch, while fields,
 * dialogs and raw pointers have fixtures of their own. Callbacks mostly append to a local list,
 * which shows both how often they ran and in what order. Lookups that report a problem tell why a
 * widget can't be clicked.
 */
#include <functional>

#include "engine/input/input.h"
#include "engine/platform/desktop.h"
#include "engine/ui/pointer.h"
#include "tests/engine/ui/ui_test.h"

namespace {

using namespace engine;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Widgets : public UiTest, public testing::WithParamInterface<bool> {
protected:
    Widgets() {
        byTouch = GetParam();
        OpenPanel();
    }
};
// The parameter becomes byTouch, and the generator names the two runs after it.
INSTANTIATE_TEST_SUITE_P(, Widgets, testing::Bool(), [](const auto& info) { return info.param ? "Touch" : "Mouse"; });

TEST_P(Widgets, AButtonActsOnlyOnAWholeClickWhileItCanBeUsed) {
    int clicks = 0;
    for (const char* name : {"Play", "Locked"}) Get<Button>(name).onClick.Add([&] { ++clicks; });
    const Vector2 play = RectOf("Play").Center(), locked = RectOf("Locked").Center();

    // Leaving the button before release, arriving on it after pressing elsewhere, and clicking a
    // disabled one must all count for nothing.
    Drag(play, locked);
    Drag(locked, play);
    Drag(locked, locked);
    EXPECT_EQ(clicks, 0);
    Click(FindWidgetByText("play"));
    EXPECT_EQ(clicks, 1);

    Click("Ask");
    // Click would stop at the reported problem, so Drag sends the press to the covered button all
    // the same.
    Drag(play, play);
    EXPECT_EQ(clicks, 1) << "the dialog covers it";
    EXPECT_THAT(FindWidgetByName("Play").problem, HasSubstr("covered by"));
    Click("Stay");
    EXPECT_THAT(FindWidgetByText("Stay").problem, HasSubstr("hidden"));
    EXPECT_THAT(FindWidgetByText("Locked").problem, HasSubstr("disabled"));
    EXPECT_THAT(FindWidgetByText("Nothing").problem, HasSubstr("no widget"));
}

TEST_P(Widgets, TogglesSwitchAndOneTabStaysOn) {
    std::vector<bool> changes;
    Get<Switch>("Switch").onChange.Add([&](bool on) { changes.push_back(on); });
    const float knobOff = RectOf("Knob").x;
    // The second click on VideoTab must not switch it off, as one tab of the group has to stay on.
    for (const char* name : {"Toggle", "Switch", "VideoTab", "VideoTab"}) Click(name);
    // The knob slides to its new place, so it needs time before its position is compared.
    Wait(0.5);
    VisibleTexts();

    EXPECT_TRUE(Get<Toggle>("Toggle").isOn);
    EXPECT_GT(RectOf("Knob").x, knobOff + 20.0f);
    EXPECT_TRUE(Get<Toggle>("VideoTab").isOn);
    EXPECT_FALSE(Get<Toggle>("GameTab").isOn);
    // Runs after the click was recorded; a second entry in the list would mean that it did notify.
    Get<Switch>("Switch").SetOnWithoutNotify(false);
    EXPECT_THAT(changes, ElementsAre(true));
}

TEST_P(Widgets, ASliderFollowsThePointerAlongItsTrackOnly) {
    std::vector<float> values;
    Get<Slider>("Slider").onChange.Add([&](float value) { values.push_back(value); });
    const Rect track = Get<Slider>("Slider").track->ScreenRect();
    // Level with the track but at the slider's left edge, where a press must not change the value.
    const Vector2 caption(RectOf("Slider").x + 5.0f, track.Center().y);

    Drag(caption, caption);
    // The press at the centre gives 50. The pointer then goes far past the end, where the value
    // stops at 100, and the release reports nothing more.
    Drag(track.Center(), track.Max() + 300.0f);
    EXPECT_THAT(values, ElementsAre(50.0f, 100.0f));
    EXPECT_THAT(VisibleTexts(), Contains("100"));
}

TEST_P(Widgets, ASelectorWrapsAndADropdownListsItsOptionsOnTop) {
    std::vector<std::string> chosen;
    // Both widgets are reached as a Choice and report into one list, so the order is checked
    // across them.
    for (const char* name : {"Selector", "Dropdown"}) {
        Get<Choice>(name).onChoose.Add([&](const std::string& text) { chosen.push_back(text); });
    }
    Click("Selector/Previous");
    Click("Selector/Next");
    Click("Dropdown");
    Click(FindWidgetByText("Oceania"));
    EXPECT_THAT(chosen, ElementsAre("Outpost", "Harbour", "Oceania"));
    // Asia is an option that shows only while the list is open, so its absence proves the list has
    // closed.
    EXPECT_THAT(VisibleTexts(), AllOf(Contains("Oceania"), Not(Contains("Asia"))));

    Click("Dropdown");
    // Drag sends the click whether or not the toggle can be reached while the list is open.
    Drag(RectOf("Toggle").Center(), RectOf("Toggle").Center());
    EXPECT_FALSE(Get<Dropdown>("Dropdown").IsOpen());
    EXPECT_FALSE(Get<Toggle>("Toggle").isOn) << "the click outside only closes the list";
}

TEST_P(Widgets, DraggingAListScrollsItWithoutClickingItsRows) {
    bool clicked = false;
    Get<Button>("Room3").onClick.Add([&] { clicked = true; });
    ScrollView& list = *root->Find("Rooms/List")->GetComponent<ScrollView>();
    EXPECT_THAT(FindWidgetByName("Room8").problem, HasSubstr("out of view"));
    EXPECT_THAT(VisibleTexts(), Not(Contains("Room 8")));

    const Vector2 start = RectOf("Room3").Center();
    // The drag starts on a row, and once it scrolls the list, the release must no longer count as
    // a click on that row.
    Drag(start, start + Vector2(0.0f, 70.0f));
    Wait(2.0);
    EXPECT_FALSE(clicked);
    // The glide after the release does the rest of the way, hence the wait before this check.
    EXPECT_FLOAT_EQ(list.Position(), 1.0f) << "it glides on to its end";
    EXPECT_EQ(FindWidgetByName("Room8").problem, "");

    // The wheel acts on what lies under the mouse, so the position is queued first. This holds in
    // the touch run too, where no mouse has moved before.
    InputQueue::MousePosition(start);
    InputQueue::Scroll({0.0f, 9.0f});
    Step();
    EXPECT_EQ(list.Position(), 0.0f);
}

TEST_P(Widgets, AFieldEditsLimitsAndSubmitsItsText) {
    InputField& name = Get<InputField>("Name");
    std::vector<std::string> submitted;
    name.onSubmit.Add([&](const std::string& text) { submitted.push_back(text); });

    // No field has the focus yet, so this text must not turn up later.
    Type("ignored");
    Click("Name");
    Type("<b>Zoë and many more");
    // The limit counts characters, not bytes: "<b>Zoë and m" has 12 characters, though ë takes two
    // bytes. The tag is shown as typed.
    EXPECT_THAT(VisibleTexts(), AllOf(Contains("<b>Zoë and m"), Not(Contains("Your nickname"))));
    // Deletes the word "m" and leaves "<b>Zoë and ". The next keys select the first three
    // characters, cut them and paste them at the end, which gives "Zoë and <b>".
    Press(KeyCode::Backspace, KeyCode::LeftControl);
    Press(KeyCode::Home);
    for (int i = 0; i < 3; ++i) Press(KeyCode::RightArrow, KeyCode::LeftShift);
    Press(KeyCode::X, KeyCode::LeftControl);
    Press(KeyCode::End);
    Press(KeyCode::V, KeyCode::LeftControl);
    Press(KeyCode::Return);
    EXPECT_THAT(submitted, ElementsAre("Zoë and <b>"));
    EXPECT_FALSE(Ui::IsTyping());
}

class Fields : public UiTest {};

TEST_F(Fields, APasswordIsNeitherShownNorCopiedAndTabMovesOn) {
    OpenPanel();
    Clipboard::SetText("before");
    Click("Password");
    Type("päss");
    Press(KeyCode::A, KeyCode::LeftControl);
    Press(KeyCode::C, KeyCode::LeftControl);
    // Tab moves to Notes, where Return starts a new line instead of submitting.
    Press(KeyCode::Tab);
    Type("one");
    Press(KeyCode::Return);
    Type("two");
    // The caret goes up from column 3 of "two" to column 3 of "one", so the mark lands at the end
    // of the first line.
    Press(KeyCode::UpArrow);
    Type("!");

    EXPECT_EQ(Get<InputField>("Password").text, "päss");
    EXPECT_THAT(VisibleTexts(), AllOf(Contains("••••"), Not(Contains("päss"))));
    EXPECT_EQ(Clipboard::Text(), "before");
    EXPECT_EQ(Get<InputField>("Notes").text, "one!\ntwo");
    // Hiding the field that has the focus must also end typing, or the interface would keep the
    // keys.
    root->SetActive(false);
    EXPECT_FALSE(Ui::IsTyping());
}

TEST_F(Fields, TapsQuickerThanTheFramesAllCount) {
    OpenPanel();
    Click("Password");
    Type("secret");
    // Each within one slow frame: three taps of Backspace, then two of the left arrow.
    for (const auto& [key, taps] : {std::pair{KeyCode::Backspace, 3}, {KeyCode::LeftArrow, 2}}) {
        for (int tap = 0; tap < taps; ++tap) {
            // Both events arrive before the step, so the key is up again when the frame ends, and
            // the taps count only if the events themselves are read. "secret" becomes "sec", the
            // caret moves back to just after "s", and X gives "sXec".
            InputQueue::Key(key, true);
            InputQueue::Key(key, false);
        }
        Step();
    }
    Type("X");
    EXPECT_EQ(Get<InputField>("Password").text, "sXec");
}

TEST_F(Fields, TakeOnlyWhatTheirContentAllows) {
    OpenPanel();
    InputField& field = Get<InputField>("Password");
    // A minus is kept only at the start of a number, and a decimal keeps its first point only.
    // This field drops the line break even when it allows any content.
    for (const auto& [content, kept] : {std::pair(InputContent::Integer, "-123"),
                                        {InputContent::Decimal, "-1.23"},
                                        {InputContent::Alphanumeric, "12a3"},
                                        {InputContent::Any, "-1.2 a.-3"}}) {
        field.content = content;
        field.SetText("-1.2 a.\n-3");
        EXPECT_EQ(field.text, kept);
    }
}

TEST_F(Fields, TakeTheUsualEditingKeys) {
    OpenPanel();
    InputField& name = Get<InputField>("Name");
    const auto ctrl = [&](KeyCode key) { Press(key, KeyCode::LeftControl); };
    // A chord pressed and released within one frame, as a quick hand or a key tool gives it.
    const auto tapped = [&](KeyCode key) {
        // Control is already up when the frame ends, so the chord works only if the modifier is
        // judged at the moment of the key's event.
        for (const KeyCode held : {KeyCode::LeftControl, key}) InputQueue::Key(held, true);
        for (const KeyCode held : {key, KeyCode::LeftControl}) InputQueue::Key(held, false);
        Step();
    };
    // Each case starts with the caret at the end of "ab cd ef". Going left by a word stops before
    // it, as in "ab cd _ef", and going right stops behind it, as in "ab_ cd ef". Typing replaces
    // what is selected.
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[&] { ctrl(KeyCode::A), Type("x"); }, "x"},
        {[&] { tapped(KeyCode::A), Press(KeyCode::Backspace); }, ""},
        {[&] { ctrl(KeyCode::LeftArrow), Type("_"); }, "ab cd _ef"},
        {[&] { Press(KeyCode::Home), ctrl(KeyCode::RightArrow), Type("_"); }, "ab_ cd ef"},
        {[&] { ctrl(KeyCode::LeftArrow), Press(KeyCode::Home, KeyCode::LeftShift), Type("z"); }, "zef"},
        {[&] {
             ctrl(KeyCode::LeftArrow), Press(KeyCode::End, KeyCode::LeftShift), ctrl(KeyCode::C);
             // Home drops the selection before the paste, so "ef" is inserted in front and
             // replaces nothing.
             Press(KeyCode::Home), ctrl(KeyCode::V);
         },
         "efab cd ef"},
        {[&] { Press(KeyCode::Home, KeyCode::LeftShift), ctrl(KeyCode::X), Press(KeyCode::End), ctrl(KeyCode::V); },
         "ab cd ef"},
    };
    for (const auto& [keys, expected] : cases) {
        // Clears what the previous case left, since the field is shared by them all.
        name.SetText("");
        Click("Name");
        Type("ab cd ef");
        keys();
        EXPECT_EQ(name.text, expected);
    }
}

class Dialogs : public UiTest {
protected:
    std::vector<std::string> cancelled;

    /// Two dialogs, the upper one last, each of whose cancel buttons hides it; `cancel` is the upper one's.
    void ShowTwo(const std::string& upperCancel) {
        const auto dialog = [](const std::string& name, const std::string& cancel) {
            return "{name: " + name + ", use: widgets/dialog, components: {Dialog: {cancel: " + cancel +
                   "}}, with: {items: [{name: " + name + "Field, use: widgets/input_field}, {name: " + name +
                   "Cancel, use: widgets/button, with: {text: Cancel}}, {name: " + name +
                   "Ok, use: widgets/button, with: {text: OK}}]}}";
        };
        Show("[" + dialog("Lower", "LowerCancel") + ", " + dialog("Upper", upperCancel) + "]");
        for (const std::string name : {"Lower", "Upper"}) {
            // The name is captured by value because the callback runs long after the loop variable
            // is gone.
            Get<Button>(name + "Cancel").onClick.Add([this, name] {
                cancelled.push_back(name);
                root->FindDescendant(name)->SetActive(false);
            });
        }
    }
    /// Presses Escape and says whether anything after the interface still saw it go down.
    bool EscapeReachesTheGame() {
        InputQueue::Key(KeyCode::Escape, true);
        Step();
        // Must be read before the release and its step, because the key counts as going down only
        // in the frame of the press.
        const bool seen = Input::GetKeyDown(KeyCode::Escape);
        InputQueue::Key(KeyCode::Escape, false);
        Step();
        return seen;
    }
};

TEST_F(Dialogs, EscapeCancelsOnlyTheTopmostAndIsThenUsedUp) {
    ShowTwo("UpperCancel");
    Click("UpperField");
    Type("typed");
    // A single Escape both ends typing in the upper field and cancels the upper dialog.
    EXPECT_FALSE(EscapeReachesTheGame());
    EXPECT_THAT(cancelled, ElementsAre("Upper"));
    EXPECT_FALSE(Ui::IsTyping());
    EXPECT_FALSE(EscapeReachesTheGame());
    EXPECT_THAT(cancelled, ElementsAre("Upper", "Lower"));
    // With both dialogs hidden nothing claims the key, so the game sees it.
    EXPECT_TRUE(EscapeReachesTheGame());
}

TEST_F(Dialogs, OneWithoutACancelKeepsItselfAndThoseBeneath) {
    Show(
        "[{name: Lower, use: widgets/dialog, components: {Dialog: {cancel: LowerCancel}}, with: {items: [{name: "
        "LowerCancel, use: widgets/button}]}}, {name: Upper, use: widgets/dialog, with: {items: [{name: UpperOk, "
        "use: widgets/button}]}}]");
    bool cancelledLower = false;
    Get<Button>("LowerCancel").onClick.Add([&] { cancelledLower = true; });
    // The upper dialog names no cancel button, so Escape passes on to the game, yet it still
    // shields the lower dialog from being cancelled.
    EXPECT_TRUE(EscapeReachesTheGame());
    EXPECT_FALSE(cancelledLower);
    root->FindDescendant("Upper")->SetActive(false);
    EXPECT_FALSE(EscapeReachesTheGame());
    EXPECT_TRUE(cancelledLower);
}

// Logs pointer events in order of arrival, so one comparison checks ids, movement and sequence
// together.
struct Pad : Component, PressHandler, DragHandler {
    std::vector<std::string> log;

    void OnPointerDown(const PointerEvent& event) override { log.push_back(Format("down {0}", event.pointerId)); }
    void OnPointerUp(const PointerEvent& event) override { log.push_back(Format("up {0}", event.pointerId)); }
    void OnDrag(const PointerEvent& event) override {
        log.push_back(Format("drag {0} by {1}", event.pointerId, event.delta.x));
    }
};

class Pointers : public UiTest {};

TEST_F(Pointers, EachFingerKeepsItsIdAndIsReleasedEvenFromAHiddenObject) {
    Show("[{name: Pad}]");
    // The object has no size of its own and so fills the canvas, which puts both touches on it.
    Pad& pad = root->Child(0).AddComponent<Pad>();
    const auto finger = [&](long id, float x, bool down) {
        InputQueue::Finger(id, {x, 100.0f}, down);
        Step();
    };
    finger(40, 100.0f, true);
    finger(50, 600.0f, true);
    finger(50, 602.0f, true);
    finger(40, 100.0f, false);
    pad.Self().SetActive(false);
    finger(50, 602.0f, false);
    // The ids 40 and 50 become 0 and 1, and finger 50 remains 1 after the other has left. Its
    // release arrives although the object was hidden in between.
    EXPECT_THAT(pad.log, ElementsAre("down 0", "down 1", "drag 1 by 2", "up 0", "up 1"));
}

TEST_F(Pointers, AModuleReplacesTheMouseWhileItIsEnabled) {
    struct Remote : PointerModule {
        Pointer pointer{0};
        std::optional<Vector2> tap;

        void Process() override {
            if (!tap) return;
            // Takes the tap out as it is used, so that later frames don't repeat it.
            pointer.MoveTo(*std::exchange(tap, std::nullopt));
            pointer.Press();
            pointer.Release(true);
        }
    };
    OpenPanel();
    Remote& remote = root->AddComponent<Remote>();
    // Sent by the mouse while the module is enabled, so the toggle must stay off.
    Click("Toggle");
    remote.tap = RectOf("Switch").Center();
    Step();
    EXPECT_FALSE(Get<Toggle>("Toggle").isOn);
    EXPECT_TRUE(Get<Toggle>("Switch").isOn);

    remote.SetEnabled(false);
    Click("Toggle");
    EXPECT_TRUE(Get<Toggle>("Toggle").isOn);
}

}  // namespace
