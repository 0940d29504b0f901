/*
 * Feeds numbered fingers and layer calls to the touch controls and checks the joystick, the pitch
 * clamp, the button groups and the draggable button. Spawn builds each control from a text
 * description, queued finger events are followed by a Step before the result is read, and a
 * finger's number decides which control it holds. The pitch clamp is plain arithmetic on a
 * quaternion, so its test runs without a world.
 */
#include "engine/input/input_queue.h"
#include "engine/ui/rect_transform.h"
#include "game/player/touch/joystick.h"
#include "game/player/touch/mobile_button_layers.h"
#include "game/player/touch/persitent_button.h"
#include "game/player/touch/touch_helper.h"
#include "tests/support/world_test.h"

namespace {

using engine::InputQueue;
using KRTA::Mobile::kx_MobileButtonLayers;
using KRTA::Mobile::kx_PersitentButton;
using KRTA::Mobile::MobileButtonsLayers;

using TouchControls = support::WorldTest;

TEST_F(TouchControls, TheStickGivesAtMostAFullPushAndNothingOnceReleased) {
    const auto stick = Spawn(R"(
components: {Canvas: {}}
children:
  - name: Stick
    components:
      RectTransform: {anchor: Center, size: 200}
      Image: {}
      kx_Joystick: {StickRect: Knob}
    children: [{name: Knob, components: {RectTransform: {anchor: Center, size: 80}, Image: {}}}]
)")
                           ->GetComponentInChildren<kx_Joystick>();
    const Vector2 centre = engine::RectTransform::Of(stick->Self()).ScreenRect().Center();
    // Pressing the exact centre takes hold of the stick without pushing it.
    InputQueue::Finger(1, centre, true);
    Step();
    EXPECT_EQ(stick->InputVector, Vector3(0.0f));
    // 600 is far outside a stick of size 200, so the push stops at 1.
    InputQueue::Finger(1, centre + Vector2(600, 0), true);
    Step();
    EXPECT_NEAR(stick->Horizontal(), 1.0f, 1e-4f);
    EXPECT_NEAR(stick->Vertical(), 0.0f, 1e-4f);
    // On a diagonal it is the length that is limited to 1, not each axis, so both parts come to
    // about 0.71 in size.
    InputQueue::Finger(1, centre + Vector2(-400, 400), true);
    Step();
    EXPECT_NEAR(engine::Length(stick->InputVector), 1.0f, 1e-4f);
    EXPECT_LT(stick->Horizontal(), 0.0f);

    // A second finger cannot take the held stick over.
    InputQueue::Finger(2, centre + Vector2(0, -50), true);
    Step();
    // The second finger is straight above or below the centre; had it taken over, the horizontal
    // part would be 0.
    EXPECT_LT(stick->Horizontal(), 0.0f);
    // Releasing the holding finger resets the stick although finger 2 is still down.
    InputQueue::Finger(1, centre, false);
    Step();
    EXPECT_EQ(stick->InputVector, Vector3(0.0f));
    EXPECT_EQ(stick->StickRect->position, Vector2(0.0f));
}

TEST_F(TouchControls, AStickWithoutKnobSaysSoAndStaysOff) {
    // StickRect is not set here, so the joystick logs the error and disables itself instead of
    // running without a knob.
    const auto stick = Spawn("{components: {Canvas: {}, kx_Joystick: {}}}")->GetComponent<kx_Joystick>();
    Step();
    EXPECT_TRUE(support::LoggedError("Please add the stick for joystick work!."));
    EXPECT_FALSE(stick->Enabled());
}

TEST(TouchLook, APitchBeyondItsLimitsIsClampedAndTheTurnKept) {
    struct Case {
        float pitch, clamped;
    };
    // 80 and -75 are outside the limits of -60 to 60 and stop at them; 30 lies inside and must
    // come back unchanged.
    for (const Case test : {Case{80, 60}, Case{-75, -60}, Case{30, 30}}) {
        const Quaternion clamped = kx_TouchHelper::ClampRotationAroundXAxis(engine::Euler(test.pitch, 0, 0), -60, 60);
        // The result is divided by its w, which leaves x as the tangent of half the pitch. For 60
        // degrees x is tan 30, about 0.577, and twice its arctangent gives 60 again.
        EXPECT_FLOAT_EQ(clamped.w, 1.0f);
        EXPECT_NEAR(2.0f * engine::RadiansToDegrees * std::atan(clamped.x), test.clamped, 1e-3f) << test.pitch;
    }
    const Quaternion original = engine::Euler(10, 0, 0) * engine::Euler(0, 40, 0);
    const Quaternion turned = kx_TouchHelper::ClampRotationAroundXAxis(original, -60, 60);
    // The original is divided by its own w for a like comparison: a turn of 40 degrees gives y / w
    // = tan 20, about 0.364, with or without the pitch.
    EXPECT_NEAR(turned.y, original.y / original.w, 1e-5f) << "only the pitch changes";
}

TEST_F(TouchControls, GroupsShowAndHideOnlyWithAllTheirBits) {
    const Ref<Object> root = Spawn(R"(
components:
  kx_MobileButtonLayers: {movementJoystick: Stick, weaponSelector: Selector, kitsButton: Kit,
                          movementButtons: [Jump], weaponButtons: [Fire, Reload]}
children: [{name: Stick}, {name: Selector}, {name: Kit}, {name: Jump}, {name: Fire}, {name: Reload}]
)");
    // Names the active objects in a fixed order, so one string comparison covers those shown and
    // those hidden.
    const auto shown = [&] {
        std::string names;
        for (const char* name : {"Stick", "Selector", "Kit", "Jump", "Fire", "Reload"}) {
            if (root->FindDescendant(name)->ActiveSelf()) names += std::string(names.empty() ? "" : " ") + name;
        }
        return names;
    };
    // Passing All here leaves all six objects visible.
    kx_MobileButtonLayers::HideLayers(MobileButtonsLayers::All);
    EXPECT_EQ(shown(), "Stick Selector Kit Jump Fire Reload");
    // What a vehicle's seat leaves: the stick and the kit.
    kx_MobileButtonLayers::HideLayers(MobileButtonsLayers::MovementButtons | MobileButtonsLayers::WeaponButtons |
                                      MobileButtonsLayers::WeaponSelector);
    EXPECT_EQ(shown(), "Stick Kit");
    // Called on top of the hidden layers, this takes the stick away too and leaves the kit.
    kx_MobileButtonLayers::Instance()->HideMobileControls();
    EXPECT_EQ(shown(), "Kit");
    kx_MobileButtonLayers::Instance()->ShowMobileControls();
    // After both calls all six are visible again, including the groups hidden through HideLayers.
    kx_MobileButtonLayers::ShowLayers(MobileButtonsLayers::WeaponSelector);
    EXPECT_EQ(shown(), "Stick Selector Kit Jump Fire Reload");
}

TEST_F(TouchControls, ADraggableButtonFollowsItsFingerOnlyNearItsPlaceAndGoesBackOnRelease) {
    const auto button = Spawn(R"(
components: {Canvas: {}}
children:
  - name: Fire
    components:
      RectTransform: {anchor: BottomRight, margin: [80, 80], size: 100}
      Image: {}
      kx_PersitentButton: {ClampArea: 100}
)")
                            ->GetComponentInChildren<kx_PersitentButton>();
    auto& rect = engine::RectTransform::Of(button->Self());
    Step();
    // The centre is in screen coordinates, like the fingers, while the position below belongs to
    // the layout. Following is checked with the first and the return with the second.
    const Vector2 start = rect.ScreenRect().Center();
    const Vector2 place = rect.position;
    InputQueue::Finger(1, start, true);
    Step();
    // This offset is about 67 long, inside the ClampArea of 100, so the centre moves under the
    // finger.
    InputQueue::Finger(1, start + Vector2(-60, 30), true);
    Step();
    EXPECT_NEAR(engine::Length(rect.ScreenRect().Center() - (start + Vector2(-60, 30))), 0.0f, 0.5f);

    // Another finger cannot pull it, and beyond the area it waits where it was.
    InputQueue::Finger(2, start + Vector2(-60, 30), true);
    Step();
    InputQueue::Finger(2, start + Vector2(-40, 50), true);
    // At 150 the finger is outside the area, and the button keeps its last place rather than
    // sliding to the edge. Finger 2 went to an offset of about 64, which would have moved the
    // button had it been obeyed.
    InputQueue::Finger(1, start + Vector2(-150, 0), true);
    Step();
    EXPECT_NEAR(engine::Length(rect.ScreenRect().Center() - (start + Vector2(-60, 30))), 0.0f, 0.5f);

    InputQueue::Finger(1, start + Vector2(-150, 0), false);
    InputQueue::Finger(2, start + Vector2(-40, 50), false);
    Step();
    EXPECT_EQ(rect.position, place);
    // With the holder cleared, the button is no longer tied to the finger that left.
    EXPECT_EQ(button->touchID, kx_PersitentButton::NoFinger);
}

}  // namespace
