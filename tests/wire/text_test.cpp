#include <gmock/gmock.h>

#include "wire/encoding.h"
#include "wire/text.h"

namespace {

using namespace wire;

TEST(ValidUtf8, ReplacesEachByteThatBelongsToNoWellFormedSequence) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "plain"},
        {"A\xC3\xB1il \xE2\x82\xAC \xF0\x9F\x98\x80", "A\xC3\xB1il \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"\xFF", "\xEF\xBF\xBD"},
        // Cut short, overlong, a surrogate, and beyond U+10FFFF.
        {"x\xE2\x82", "x\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& [given, expected] : cases) EXPECT_EQ(ValidUtf8(given), expected) << given;
}

TEST(EncodedSize, IsWhatTheEncodingTakes) {
    Table table{{"flag", true},
                {"byte", std::uint8_t{7}},
                {"small", 3},
                {"large", -70'000},
                {"float", 2.0f},
                {"text", std::string(300, 'x')},
                {"vector", glm::vec3(1, 2, 3)},
                {"rotation", glm::quat(1, 0, 0, 0)},
                {"colour", Color{1, 0, 0, 1}},
                {"player", PlayerId{4}},
                {"bytes", Bytes(70'000)},
                {"array", Array{1, "two", Array(20, 3.0f)}}};
    for (int key = 0; key < 20; ++key) table.Set(std::to_string(key), key);
    EXPECT_EQ(EncodedSize(table), EncodeValue(table).size());

    std::size_t sum = EncodedTableSize(table.Size());
    for (const auto& [key, value] : table) {
        EXPECT_EQ(EncodedSize(value), EncodeValue(value).size()) << key;
        sum += EncodedSize(key, value);
    }
    EXPECT_EQ(sum, EncodeValue(table).size());
}

}  // namespace
