#include "tests/journeys/harness/journey.h"

namespace {

using namespace journey;

constexpr const char* TermsText = "Your account lives on the server";

/// On the sign-up page: the terms' dialog goes with Escape as with its close button, and the user name field takes
/// select all, word moves, Home and End with Shift, and the clipboard.
TEST(DialogKeys, EscapeClosesTheTermsAndTheSignUpFieldsTakeTheEditingKeys) {
    Journey journey;
    Client& alpha = journey.Start("Alpha");
    journey.Wait(1);
    alpha.Click("Sign up");
    alpha.Click("Terms");
    ASSERT_TRUE(alpha.WaitToSee(TermsText));
    alpha.Press("Escape");
    journey.Wait(0.5);
    EXPECT_FALSE(alpha.Shows(TermsText));
    EXPECT_EQ(alpha.Scene(), "Login");

    const auto chord = [&](const std::string& modifier, const std::string& key) {
        alpha.SetKey(modifier, true);
        alpha.Press(key);
        alpha.SetKey(modifier, false);
    };
    alpha.Fill("NewUser", "one two");
    chord("LeftControl", "LeftArrow");
    chord("LeftShift", "End");
    chord("LeftControl", "X");
    alpha.Press("Home");
    chord("LeftControl", "V");
    alpha.Press("End");
    alpha.Type("x");
    EXPECT_EQ(alpha.One("InputField", {{"object", "NewUser"}}).Get<std::string>("text"), "twoone x");
    chord("LeftControl", "A");
    alpha.Type("three");
    EXPECT_EQ(alpha.One("InputField", {{"object", "NewUser"}}).Get<std::string>("text"), "three");
}

}  // namespace
