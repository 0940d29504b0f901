/*
 * Checks how keys and gamepad axes become game actions, and how a player changes, stores and reads
 * those bindings. Events go into the input queue and take effect when frames are stepped; kx_Input
 * then answers from the layout that kx_InputData holds. The rebinding tests add the settings
 * screen on top: a row starts a capture, the next input is bound at once, and only applying writes
 * it to the preferences, which the next initialization reads back.
 */
#include "engine/input/input_queue.h"
#include "engine/platform/preferences.h"
#include "engine/ui/text.h"
#include "game/ground/localization/localization.h"
#include "game/player/input/input.h"
#include "game/player/input/input_data.h"
#include "game/player/input/input_ui.h"
#include "game/player/input/key_labels.h"
#include "tests/support/world_test.h"

namespace {

using engine::InputQueue;
using engine::KeyCode;
using engine::PadAxis;
using engine::Preferences;
using KRTA::InputManager::ButtonData;
using KRTA::InputManager::kx_InputData;
using testing::HasSubstr;

class Bindings : public support::WorldTest {
protected:
    // The result of the search is dereferenced unchecked, so the name must exist in the current
    // layout.
    static const ButtonData& Binding(std::string_view name) { return *kx_InputData::Instance()->FindBinding(name); }

    // Both events are queued before the first frame, so this is a tap and cannot test a key that
    // stays down.
    void Press(KeyCode key) {
        InputQueue::Key(key, true);
        InputQueue::Key(key, false);
        Step(2);
    }
    void Push(PadAxis axis, float value) {
        InputQueue::Pad(axis, value);
        Step();
    }
    void ConnectPad() {
        InputQueue::PadConnected("Pad");
        // The layout is chosen during initialization, so this has to follow the connection;
        // without it the keyboard bindings would stay in force.
        kx_Input::Initialize();
    }
};

TEST_F(Bindings, EveryLayoutHasEveryActionThatTheGameAsksFor) {
    const auto data = kx_InputData::Instance();
    using KRTA::InputManager::InputType;
    for (const auto& [type, layout] : {std::pair{InputType::Keyboard, data->KeyboardLayout},
                                       {InputType::Xbox, data->XboxLayout},
                                       {InputType::PCController, data->PCXboxLayout}}) {
        // The layout must be set before Initialize, which fills the cache that IsCached asks.
        data->SetLayout(type);
        data->Initialize();
        EXPECT_EQ(data->Mapped, layout);
        for (const std::string& name :
             engine::Split("Fire SingleFire Aim Reload FireType Weapon1 Weapon2 Weapon3 Weapon4 "
                           "NextWeapon PreviousWeapon QuickNade FastKnife Run Crouch Jump Interact "
                           "ThrowItem Pause Scoreboard Forward Backward Left Right",
                           ' ')) {
            EXPECT_TRUE(data->IsCached(name)) << name;
        }
    }
    // Names are matched with their case: "fire" is not "Fire", so it reads as not pressed and
    // leaves a warning instead of failing.
    EXPECT_FALSE(kx_Input::isButton("fire"));
    EXPECT_THAT(Log::TakeWarnings(), testing::Contains("Key fire has not been mapped in the InputManager."));
}

TEST_F(Bindings, OppositeKeysGiveAHalf) {
    InputQueue::Key(KeyCode::S, true);
    Step();
    EXPECT_EQ(kx_Input::VerticalAxis(), -1.0f);
    InputQueue::Key(KeyCode::W, true);
    Step();
    // S is still down from the step before, so both directions count; the result is a half and not
    // the zero that -1 + 1 would give.
    EXPECT_EQ(kx_Input::VerticalAxis(), 0.5f);
    EXPECT_EQ(kx_Input::HorizontalAxis(), 0.0f);
}

TEST_F(Bindings, AnAxisPressesOncePerPushForEveryAskerAndComesUpOnce) {
    ConnectPad();
    // This binding lives outside the layout and reads the trigger as its alternative axis, so it
    // is a second, independent asker for the same push.
    ButtonData alternative{.AlternativeAxis = "RT", .AlternativeIsAxis = true};
    const auto frame = [&](float trigger) {
        Push(PadAxis::RightTrigger, trigger);
        // Writes the phases of one frame as letters: D for going down, H for held, U for coming
        // up.
        const auto phases = [](const ButtonData& binding) {
            return std::string(binding.isButtonDown() ? "D" : "") + (binding.isButton() ? "H" : "") +
                   (binding.isButtonUp() ? "U" : "");
        };
        // SingleFire is asked here and again for the return value, all in the same frame; a press
        // used up by its first asker would make these answers differ.
        EXPECT_EQ(phases(alternative), phases(Binding("SingleFire")));
        return phases(Binding("SingleFire"));
    };
    // Half a push is no press, a full one is. Going back to 0.5 already releases it, so the last
    // step to 0 must not report a second release.
    EXPECT_EQ(frame(0.5f), "");
    EXPECT_EQ(frame(1.0f), "DH");
    EXPECT_EQ(frame(1.0f), "H");
    EXPECT_EQ(frame(0.5f), "U");
    EXPECT_EQ(frame(0.0f), "");
}

TEST_F(Bindings, StoredBindingsReplaceTheDefaultsUnlessTheyAreUnreadable) {
    // The stored map holds Jump alone, with 106 as the code of J. It replaces the whole default
    // map and is not merged into it, which is why Fire is gone afterwards.
    Preferences::SetString("krta.input.bindings.0", R"({"ButtonMap":[{"KeyName":"Jump","PrimaryKey":106}]})");
    kx_Input::Initialize();
    EXPECT_EQ(Binding("Jump").PrimaryKey, KeyCode::J);
    EXPECT_FALSE(kx_InputData::Instance()->IsCached("Fire"));

    // Broken JSON, a list in place of the object and a text in place of a key code must each bring
    // back the defaults. The first pass starts with J still loaded, so Space cannot be a leftover.
    for (const char* damaged : {"{\"ButtonMap\":[", "", "[]", R"({"ButtonMap":[{"PrimaryKey":"x"}]})"}) {
        Preferences::SetString("krta.input.bindings.0", damaged);
        kx_Input::Initialize();
        EXPECT_EQ(Binding("Jump").PrimaryKey, KeyCode::Space) << damaged;
    }
}

TEST_F(Bindings, KeysReadAsPlayersCallThemInTheirLanguage) {
    struct Case {
        KeyCode key;
        const char* english;
        const char* spanish;
    };
    const Case cases[] = {
        {KeyCode::Mouse0, "Left mouse", "Clic izquierdo"},
        {KeyCode::Mouse1, "Right mouse", "Clic derecho"},
        {KeyCode::WheelDown, "Wheel down", "Rueda abajo"},
        {KeyCode::Space, "Space", "Espacio"},
        {KeyCode::LeftShift, "Left Shift", "Mayús izquierda"},
        {KeyCode::Alpha1, "1", "1"},
        {KeyCode::Keypad7, "Num 7", "Num 7"},
        {KeyCode::KeypadPlus, "Num +", "Num +"},
        {KeyCode::KeypadEnter, "Num Enter", "Num Enter"},
        {KeyCode::Slash, "/", "/"},
        {KeyCode::JoystickButton3, "Y", "Y"},
        {KeyCode::JoystickButton8, "Left stick", "Stick izquierdo"},
        {KeyCode::ScrollLock, "Scroll Lock", "Scroll Lock"},
        {KeyCode::F5, "F5", "F5"},
        {KeyCode::None, "None", "Ninguno"},
    };
    // Language 0 is checked against the English column and 1 against the Spanish one; labels
    // without a translation, such as "Num 7", must be alike in both.
    for (const int language : {0, 1}) {
        kx_Localization::Instance()->SetLanguage(language);
        for (const Case& c : cases) {
            EXPECT_EQ(KRTA::InputManager::KeyLabel(c.key), language == 0 ? c.english : c.spanish)
                << engine::KeyName(c.key);
        }
    }
}

class RebindingScreen : public Bindings {
protected:
    // The screen needs a canvas above it, and two frames pass before a test touches its rows.
    void Show() {
        screen = Spawn("{components: {Canvas: {}}, children: [{use: input/key_bindings}]}")
                     ->GetComponentInChildren<kx_InputUI>();
        Step(2);
    }
    // Rows are found by the name of their action, and a row must exist because nothing is checked
    // here.
    kx_InputBindingUI& Row(std::string_view name) {
        return *screen->ListPanel->Find(name)->GetComponent<kx_InputBindingUI>();
    }
    bool IsAsking() const { return screen->ConfirmChangeWindow->ActiveSelf(); }

    Ref<kx_InputUI> screen;
};

TEST_F(RebindingScreen, AChangeWorksAtOnceAndIsStoredForItsLayoutOnlyByApply) {
    Show();
    // True edits the primary key, false the alternative one.
    Row("Jump").OnEdit(true);
    InputQueue::Key(KeyCode::RightShift, true);
    // The key is held on purpose: the first frame captures it, and in the second the new binding
    // already reads it as held, before anything is stored.
    Step();
    EXPECT_FALSE(kx_Input::isButtonDown("Jump")) << "the captured press must not act";
    Step();
    EXPECT_TRUE(kx_Input::isButton("Jump"));
    EXPECT_EQ(Row("Jump").PrimaryKeyText->text, "Right Shift");
    EXPECT_FALSE(Preferences::HasKey("krta.input.bindings.0"));

    screen->ApplyChanges();
    EXPECT_THAT(
        Preferences::GetString("krta.input.bindings.0"),
        HasSubstr(R"({"KeyName":"Jump","Description":"Jump","PrimaryKey":303,"AlternativeKey":0,"PrimaryAxis":"",)"
                  R"("AlternativeAxis":"","PrimaryIsAxis":false,"AlternativeIsAxis":false,"AxisValue":1})"));
    // The restart proves that the binding comes from the preferences. Connecting a pad then
    // switches to another layout, whose Jump must not have been touched by the keyboard's change.
    Restart();
    EXPECT_EQ(Binding("Jump").PrimaryKey, KeyCode::RightShift);
    ConnectPad();
    EXPECT_EQ(Binding("Jump").PrimaryKey, KeyCode::JoystickButton0);
}

TEST_F(RebindingScreen, ShowsPlayersNamesAndKeepsTheStoredCodes) {
    Show();
    EXPECT_EQ(Row("Fire").PrimaryKeyText->text, "Left mouse");
    EXPECT_EQ(Row("Aim").PrimaryKeyText->text, "Right mouse");
    EXPECT_EQ(Row("Weapon1").PrimaryKeyText->text, "1");
    Row("Aim").OnEdit(false);
    // The alternative key of Aim becomes 5, shown as "5" but stored as its code 53, just as "Right
    // mouse" is stored as 324.
    Press(KeyCode::Alpha5);
    EXPECT_EQ(Row("Aim").AltKeyText->text, "5");
    screen->ApplyChanges();
    EXPECT_THAT(Preferences::GetString("krta.input.bindings.0"),
                HasSubstr(R"({"KeyName":"Aim","Description":"Aim","PrimaryKey":324,"AlternativeKey":53,)"));
}

TEST_F(RebindingScreen, EscapeCancelsAndLeavingUndoesWhatWasNotApplied) {
    Show();
    Row("Jump").OnEdit(true);
    // Escape ends the capture without being bound itself, and with nothing changed there is
    // nothing to apply.
    Press(KeyCode::Escape);
    EXPECT_EQ(Row("Jump").PrimaryKeyText->text, "Space");
    EXPECT_FALSE(screen->ApplyButton->ActiveSelf());

    Row("Jump").OnEdit(false);
    Press(KeyCode::J);
    EXPECT_EQ(Binding("Jump").AlternativeKey, KeyCode::J);
    // This capture is left open on purpose: hiding the screen has to end it as well as take back
    // the unapplied J.
    Row("Run").OnEdit(true);
    screen->Self().SetActive(false);
    Step();
    EXPECT_EQ(Binding("Jump").AlternativeKey, KeyCode::None);
    EXPECT_FALSE(kx_InputUI::IsCapturing());

    screen->Self().SetActive(true);
    Step(2);
    EXPECT_EQ(Row("Jump").AltKeyText->text, "None");
}

TEST_F(RebindingScreen, AKeyInUseIsOnlyTakenAfterAsking) {
    Show();
    // Refusing comes first because it must leave both bindings as they were for the second pass.
    // On accepting, C moves from Crouch's alternative to Jump's primary key, and Crouch is left
    // with none there.
    for (const bool confirm : {false, true}) {
        Row("Jump").OnEdit(true);
        Press(KeyCode::C);
        ASSERT_TRUE(IsAsking());
        EXPECT_EQ(screen->ConfirmChangeText->text,
                  "The key <b>C</b> is already used for <b>Crouch and slide</b>, you want to change it anyway?");
        screen->ConfirmChange(confirm);
        EXPECT_EQ(Binding("Jump").PrimaryKey, confirm ? KeyCode::C : KeyCode::Space);
        EXPECT_EQ(Binding("Crouch").AlternativeKey, confirm ? KeyCode::None : KeyCode::C);
    }

    // The second pass binds F while Fire already has it: these two actions may share a key, so no
    // question appears.
    for (const char* fire : {"Fire", "SingleFire"}) {
        Row(fire).OnEdit(true);
        Press(KeyCode::F);
        EXPECT_FALSE(IsAsking());
    }
}

TEST_F(RebindingScreen, ACapturedAxisKeepsItsDirectionAndATakenOneIsClearedWholly) {
    ConnectPad();
    Show();
    Row("Reload").OnEdit(true);
    // Reload must answer to the negative direction only, and ThrowItem must stay quiet although
    // the axis has moved.
    Push(PadAxis::DPadY, -1.0f);
    Step();
    EXPECT_TRUE(kx_Input::isButton("Reload"));
    EXPECT_FALSE(kx_Input::isButton("ThrowItem"));
    // The axis goes back to rest so that the next capture does not pick it up.
    Push(PadAxis::DPadY, 0.0f);

    Row("Jump").OnEdit(true);
    Push(PadAxis::LeftTrigger, 1.0f);
    ASSERT_TRUE(IsAsking());
    screen->ConfirmChange(true);
    // The axis flag has to go together with the name, or Aim would still count as bound to an
    // axis.
    EXPECT_FALSE(Binding("Aim").PrimaryIsAxis);
    EXPECT_EQ(Row("Aim").PrimaryKeyText->text, "None");
}

}  // namespace
