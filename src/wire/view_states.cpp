/*
 * Turns a list of values into a compact run of tagged bytes and back. AppendValue picks a short
 * form where one fits and otherwise falls back on EncodeValue, and ReadValue chooses its branch by
 * the tag alone, so both sides must agree on the order and size of `Tag`. No count is stored:
 * UnpackState reads until the bytes run out. AppendViewState puts such packed states behind their
 * view ids in one batch, which SplitViewStates takes apart again. A read error is noted in the
 * ByteReader and discards the whole result.
 */
#include "wire/view_states.h"

#include <glm/common.hpp>

#include <array>
#include <cmath>
#include <numbers>

#include "wire/byte_io.h"
#include "wire/encoding.h"

namespace wire {
namespace {

enum Tag : std::uint8_t {
    kOther,
    kFalse,
    kTrue,
    kVector,
    kYaw,
    /// Plus the index of the component that is left out.
    kRotation,
    /// Plus the number.
    kSmallInt = kRotation + 4,
};

// The tags 9 to 255 are the numbers 0 to 246 themselves: the int 5 is the single byte 14, while
// 247 takes the long form.
constexpr int kMaxSmallInt = 255 - kSmallInt;
constexpr float kVectorSteps = 512.0f;
// Below this length a component comes to at most 5.12e8 steps, which fits the int32 in
// AppendRounded.
constexpr float kMaxRoundedLength = 1.0e6f;
constexpr float kShortMax = 32767.0f;
/// No component of a unit quaternion but its largest is greater than this.
constexpr float kMaxMinorComponent = std::numbers::sqrt2_v<float> / 2;
constexpr float kTolerance = 1.0e-4f;

void AppendRounded(Bytes& out, float number) {
    const auto steps = static_cast<std::int32_t>(std::lround(number * kVectorSteps));
    AppendVarint(out, (static_cast<std::uint32_t>(steps) << 1) ^ static_cast<std::uint32_t>(steps >> 31));
}

float ReadRounded(ByteReader& in) {
    const std::uint32_t folded = in.Varint();
    return static_cast<float>(static_cast<std::int32_t>((folded >> 1) ^ (0u - (folded & 1)))) / kVectorSteps;
}

// Scales -range..range to -32767..32767 and writes the low byte first. Half the range gives 16384,
// the bytes 00 40.
void AppendFraction(Bytes& out, float number, float range) {
    const long steps = std::lround(glm::clamp(number / range, -1.0f, 1.0f) * kShortMax);
    out.push_back(static_cast<std::uint8_t>(steps));
    out.push_back(static_cast<std::uint8_t>(steps >> 8));
}

float ReadFraction(ByteReader& in, float range) {
    // Read in a statement of its own, because the operands of `|` have no fixed order of
    // evaluation.
    const int low = in.Byte();
    return static_cast<std::int16_t>(low | in.Byte() << 8) / kShortMax * range;
}

void AppendRotation(Bytes& out, const glm::quat& rotation) {
    if (std::abs(rotation.x) < kTolerance && std::abs(rotation.z) < kTolerance) {
        out.push_back(kYaw);
        // This is half the yaw, as a quaternion holds it; a quarter turn is stored as pi/4. The
        // form takes three bytes instead of seven.
        AppendFraction(out, std::atan2(rotation.y, rotation.w), std::numbers::pi_v<float>);
        return;
    }
    int largest = 0;
    for (int i = 1; i < 4; ++i) {
        if (std::abs(rotation[i]) > std::abs(rotation[largest])) largest = i;
    }
    out.push_back(static_cast<std::uint8_t>(kRotation + largest));
    for (int i = 0; i < 4; ++i) {
        // The largest component is left out and read back as a positive root. When it is negative
        // the others change sign, which is the same rotation.
        if (i != largest) AppendFraction(out, rotation[largest] < 0 ? -rotation[i] : rotation[i], kMaxMinorComponent);
    }
}

glm::quat ReadRotation(ByteReader& in, int largest) {
    glm::quat rotation(0, 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        if (i != largest) rotation[i] = ReadFraction(in, kMaxMinorComponent);
    }
    // The left out component is still zero here, so the dot product sums just the three that were
    // read. Rounding can lift that sum above 1, hence the floor at zero.
    rotation[largest] = std::sqrt(std::max(0.0f, 1.0f - glm::dot(rotation, rotation)));
    return glm::normalize(rotation);
}

// Peek matches exact types, so a byte does not become a small int but keeps its type in the long
// form. Vectors that are too long or not a number, and quaternions far from unit length, go there
// as well.
void AppendValue(Bytes& out, const Value& value) {
    if (const auto* flag = value.Peek<bool>()) {
        out.push_back(*flag ? kTrue : kFalse);
    } else if (const auto* number = value.Peek<int>(); number && *number >= 0 && *number <= kMaxSmallInt) {
        out.push_back(static_cast<std::uint8_t>(kSmallInt + *number));
    } else if (const auto* vector = value.Peek<glm::vec3>(); vector && glm::length(*vector) < kMaxRoundedLength) {
        out.push_back(kVector);
        for (int i = 0; i < 3; ++i) AppendRounded(out, (*vector)[i]);
    } else if (const auto* rotation = value.Peek<glm::quat>();
               rotation && std::abs(glm::length(*rotation) - 1) < 0.01f) {
        AppendRotation(out, glm::normalize(*rotation));
    } else {
        out.push_back(kOther);
        AppendBlock(out, EncodeValue(value));
    }
}

Value ReadValue(ByteReader& in) {
    const int tag = in.Byte();
    if (tag >= kSmallInt) return tag - kSmallInt;
    if (tag >= kRotation) return ReadRotation(in, tag - kRotation);
    if (tag == kYaw) {
        const float halfAngle = ReadFraction(in, std::numbers::pi_v<float>);
        return glm::quat(std::cos(halfAngle), 0, std::sin(halfAngle), 0);
    }
    // Braces fix the order of the three reads from left to right; the arguments of a plain call
    // would have none.
    if (tag == kVector) return glm::vec3{ReadRounded(in), ReadRounded(in), ReadRounded(in)};
    if (tag != kOther) return tag == kTrue;
    std::optional<Value> value = DecodeValue(in.Block());
    // The none returned after this is a mere placeholder, since UnpackState drops all values once
    // the reader has failed.
    if (!value) in.Fail();
    return value.value_or(Value());
}

}  // namespace

Bytes PackState(const Array& values) {
    Bytes packed;
    for (const Value& value : values) AppendValue(packed, value);
    return packed;
}

std::optional<Array> UnpackState(std::span<const std::uint8_t> packed) {
    ByteReader in(packed);
    Array values;
    while (!in.AtEnd()) values.push_back(ReadValue(in));
    if (in.Failed()) return std::nullopt;
    return values;
}

void AppendViewState(Bytes& batch, int view, std::span<const std::uint8_t> packed) {
    AppendVarint(batch, static_cast<std::uint32_t>(view));
    AppendBlock(batch, packed);
}

std::vector<ViewState> SplitViewStates(std::span<const std::uint8_t> batch) {
    ByteReader in(batch);
    std::vector<ViewState> states;
    while (!in.AtEnd()) {
        const auto view = static_cast<int>(in.Varint());
        const auto packed = in.Block();
        // The bytes are copied, so the states may outlive the batch.
        states.push_back({view, Bytes(packed.begin(), packed.end())});
    }
    if (in.Failed()) states.clear();
    return states;
}

}  // namespace wire
