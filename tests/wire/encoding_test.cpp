/*
 * Checks that values survive the trip through bytes, that malformed bytes are refused without a
 * result, and that packed view states lose only a little precision. Values and requests share one
 * encoding, so a request can be broken either in its bytes or in its shape. View states use a
 * separate packing, which is tested for accuracy and for size.
 */
#include "wire/encoding.h"

#include <gmock/gmock.h>

#include "wire/messages.h"
#include "wire/view_states.h"

namespace wire {
namespace {

// Depth 0 is the bare number, and each round wraps it in one more array. The parentheses matter:
// Array(1, value) is one copy of the value, while braces would list two elements.
Value Nested(int depth) {
    Value value = 1;
    for (; depth > 0; --depth) value = Array(1, value);
    return value;
}

Table WithEntries(std::size_t count) {
    Table table;
    for (std::size_t entry = 0; entry < count; ++entry) table.Set(std::to_string(entry), 1);
    return table;
}

TEST(Values, KeepTheirTypeOnTheWay) {
    // The three sevens differ only in type. The smallest int is written as a subtraction because
    // 2147483648 does not fit an int literal.
    const Array values = {Value(),
                          true,
                          std::uint8_t{7},
                          7,
                          -2147483647 - 1,
                          7.0f,
                          0.1f,
                          "",
                          "héllo",
                          glm::vec2(1, 2),
                          glm::vec3(1, 2, 3),
                          glm::quat(1, 2, 3, 4),
                          Color{0.1f, 0.2f, 0.3f, 0.4f},
                          PlayerId{-1},
                          Bytes{0, 255},
                          Array(),
                          Table(),
                          Table{{"a", Array{1, "b"}}, {"c", Table{{"d", 2.0f}}}}};
    for (const Value& value : values)
        EXPECT_EQ(DecodeValue(EncodeValue(value)), std::optional(value)) << value.ToString();
}

TEST(Values, ReadsWidenButNeverGuess) {
    enum class Side { Left, Right };
    const Table table{{"int", 3}, {"float", 2.5f}, {"text", "3"}, {"side", Side::Right}, {"list", std::vector{1, 2}}};
    EXPECT_EQ(table.Get<float>("int"), 3.0f);
    // The fallback sets the type that is asked for: 2.5 is no int, so the answer is -1 and not a
    // truncated 2.
    EXPECT_EQ(table.Get("float", -1), -1);
    EXPECT_EQ(table.Find<int>("text"), std::nullopt);
    EXPECT_EQ(table.Find<bool>("int"), std::nullopt);
    EXPECT_EQ(table.Get("absent", "fallback"), "fallback");
    EXPECT_EQ(table.Require<Side>("side"), Side::Right);
    EXPECT_EQ(table.Get<std::vector<int>>("list"), (std::vector{1, 2}));
    // The list has two elements, so index 2 is just past its end and gives none instead of
    // throwing.
    EXPECT_TRUE(table.At("list").At(2).IsNone());
    EXPECT_THROW(table.Require<std::string>("int"), TypeError);
}

TEST(Values, NumbersThatAreNotFiniteArriveAsZero) {
    // NaN is not equal to itself, so the result is compared with a cleaned copy. Only the bad
    // components become zero; the vector keeps its 1.
    const Value poisoned = Array{NAN, glm::vec3(1, INFINITY, NAN)};
    const Value cleaned = Array{0.0f, glm::vec3(1, 0, 0)};
    EXPECT_EQ(DecodeValue(EncodeValue(poisoned)), std::optional(cleaned));
    EXPECT_EQ(UnpackState(PackState(poisoned.As<Array>())), cleaned.As<Array>());
}

TEST(Decoding, RefusesMalformedData) {
    // Each case is named after what is wrong with it. Those of four billion announce far more than
    // the few bytes they bring, so a reader that believed the length would overrun the data or
    // reserve gigabytes.
    const std::pair<const char*, Bytes> cases[] = {
        {"nothing", {}},
        {"trailing bytes", {0x01, 0x01}},
        {"an array of four billion", {0xdd, 0xff, 0xff, 0xff, 0xff}},
        {"a text of four billion", {0xdb, 0xff, 0xff, 0xff, 0xff, 'a'}},
        {"an extension of four billion", {0xc9, 0xff, 0xff, 0xff, 0xff, 3}},
        {"a key that is no text", {0x81, 0x01, 0x01}},
        {"an int too large", {0xce, 0x80, 0, 0, 0}},
        {"a vector too short", {0xd6, 3, 0, 0, 0, 0}},
        {"too deep", EncodeValue(Nested(kMaxValueDepth + 1))},
        {"a table of too many entries", EncodeValue(WithEntries(kMaxTableEntries + 1))},
    };
    for (const auto& [name, bytes] : cases) EXPECT_FALSE(DecodeValue(bytes)) << name;
    // The limits are inclusive: the exact depth and entry count pass, and one more fails above.
    EXPECT_TRUE(DecodeValue(EncodeValue(Nested(kMaxValueDepth))));
    EXPECT_TRUE(DecodeValue(EncodeValue(WithEntries(kMaxTableEntries))));

    const Bytes whole = EncodeRequest(Raise{RemoteCall{5, "Fire", {1, "two", glm::vec3(3)}}});
    ASSERT_TRUE(DecodeRequest(whole));
    // Every shorter prefix is tried, from no bytes at all to one byte missing.
    for (std::size_t size = 0; size < whole.size(); ++size) EXPECT_FALSE(DecodeRequest(std::span(whole).first(size)));
    // These are well-formed values but not requests, so the bytes decode and the refusal has to
    // come from the shape.
    for (const Value& wrong : Array{Array{99}, Array{1}, Array{1, "serial"}, Array{1, 2, 3}, 1}) {
        EXPECT_FALSE(DecodeRequest(EncodeValue(wrong))) << wrong.ToString();
    }
}

TEST(States, RoundOnlyVectorsAndRotations) {
    const glm::vec3 axes[] = {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}, glm::normalize(glm::vec3(1, -2, 3))};
    for (const glm::vec3& axis : axes) {
        // 22.5 is exact in binary, so the sum reaches 360 without drift and each axis gets 33
        // angles.
        for (float degrees = -360; degrees <= 360; degrees += 22.5f) {
            const glm::quat rotation = glm::angleAxis(glm::radians(degrees), axis);
            // Positions reach 360 * 3.3 = 1188 units from the origin, and the tolerance below
            // holds over that whole range.
            const glm::vec3 position = axis * degrees * 3.3f;
            const Array read = UnpackState(PackState({position, rotation})).value();
            EXPECT_LT(glm::distance(read.at(0).As<glm::vec3>(), position), 0.002f);
            // A quaternion and its negative are the same rotation, so a rotated vector is compared
            // and not the four components.
            EXPECT_LT(glm::distance(read.at(1).As<glm::quat>() * glm::vec3(1), rotation * glm::vec3(1)), 0.0005f);
        }
    }
    // Besides plain values, this holds a vector far outside the range above and a zero quaternion,
    // which is no rotation. Both must come back unrounded.
    const Array exact = {true, false, 0, 246, 247, -1, 0.123f, "text", glm::vec3(1e9f), glm::quat(0, 0, 0, 0)};
    EXPECT_EQ(UnpackState(PackState(exact)), exact);
}

TEST(States, NineRunningPlayersFitTheBandwidthBudget) {
    const glm::quat yaw = glm::angleAxis(1.0f, glm::vec3(0, 1, 0));
    // One sample of a state: positions, a rotation about the vertical axis alone, one about two
    // axes, and small plain values.
    const Array state = {glm::vec3(80, 2, -60),
                         yaw,
                         glm::vec3(85, 3, -55),
                         yaw * glm::angleAxis(0.3f, glm::vec3(1, 0, 0)),
                         2,
                         true,
                         14,
                         3,
                         glm::vec3(6, -1, 5)};
    States message{.sender = 10, .time = 10'600'000};
    AppendViewState(message.packed, 100'001, PackState(state));
    // This leaves 54 bytes for the encoded message: 90 * 55 is 4950, while 90 * 56 is 5040 and
    // fails. A field added to the state uses up that room.
    EXPECT_LT(9 * 10 * (EncodeReply(message).size() + 1), 5000u);
}

}  // namespace
}  // namespace wire
