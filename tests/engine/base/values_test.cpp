/*
 * Pins down the exact results of the text, rotation, rounding, random and curve helpers at their
 * edge cases. The tests are independent of one another and need no world.
 */
#include "tests/support/world_test.h"

namespace {

using namespace engine;

TEST(Strings, FormatFillsReorderedAndStyledSlots) {
    EXPECT_EQ(Format("{1} {0} {1}", "a", 2), "2 a 2");
    EXPECT_EQ(Format("{0:00}:{1:00}", 5, 7.6f), "05:08");
    EXPECT_EQ(Format("{0} {0:F2} {0:0.0##} {1:N0} {2:D3}", 0.1f, -1234567, 7), "0.1 0.10 0.1 -1,234,567 007");
    // Doubled braces become single ones, while a slot without an argument, a slot that is not a
    // number and a lone brace stay as written.
    EXPECT_EQ(Format("{{0}} {3} {x} {", 1), "{0} {3} {x} {");
}

TEST(Strings, SplittingParsingAndUtf8) {
    EXPECT_THAT(Split("|a||", '|'), testing::ElementsAre("", "a", "", ""));
    EXPECT_EQ(ParseInt(" -12 "), -12);
    // Parsing is all or nothing: trailing characters, a fraction or a number too large for an int
    // give no value.
    for (const char* text : {"", "1x", "1.5", "99999999999"}) EXPECT_FALSE(ParseInt(text)) << text;
    EXPECT_FALSE(ParseFloat("nan"));
    EXPECT_EQ(ToUpper("añó ж1"), "AÑÓ Ж1");
    EXPECT_EQ(ToLower("AÑÓ"), "añó");
    // Length counts characters, not bytes: ñ takes two bytes and € three, and the stray byte \xff
    // counts as one.
    EXPECT_EQ(TextLength("añ€\xff"), 4);
    EXPECT_EQ(Substring("añ€b", 1, 2), "ñ€");
}

TEST(Maths, AxesAndAnglesFollowTheConventions) {
    EXPECT_LT(Distance(Euler(90, 0, 0) * Axis::Forward, Axis::Down), 1e-5f);
    EXPECT_LT(Distance(Euler(0, 90, 0) * Axis::Forward, Axis::Right), 1e-5f);
    EXPECT_LT(Distance(EulerAngles(Euler(-30, 200, 45)), Vector3(330, 200, 45)), 1e-3f);
    // At a pitch of 90 degrees yaw and roll turn about the same axis, so many angle triples
    // describe one rotation. Only the rotations are compared here, not the angles.
    EXPECT_LT(Angle(Euler(EulerAngles(Euler(90, 30, 10))), Euler(90, 30, 10)), 0.1f);
    for (const Vector3& forward : {Axis::Up, Axis::Down, Axis::Back, Normalized(Vector3(1, 2, 3))}) {
        EXPECT_LT(Distance(LookRotation(forward) * Axis::Forward, forward), 1e-5f);
    }
    EXPECT_EQ(LookRotation({}), Quaternion());
    EXPECT_EQ(DeltaAngle(350, 10), 20);
}

TEST(Maths, RoundingRangesAndCurvesStayInBounds) {
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(Lerp(0.0f, 2.0f, 7), 2);
    RandomGenerator random;
    std::set<int> drawn;
    // The upper end is excluded. A hundred draws make it practically certain that all three values
    // turn up.
    for (int draw = 0; draw < 100; ++draw) drawn.insert(random.Range(-1, 2));
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
    EXPECT_FLOAT_EQ(Curve::Linear(0, 0, 2, 4).Evaluate(0.5f), 1);
    // The steep rise to 1 at 0.1 is where a smooth curve would overshoot; the loop also samples
    // before the first key and after the last.
    const Curve step{{{0, 0}, {0.1f, 1}, {1, 1}}};
    for (float time = -1; time < 2; time += 0.01f) EXPECT_LE(step.Evaluate(time), 1.0001f);
}

}  // namespace
