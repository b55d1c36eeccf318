/*
 * Compares encoding and decoding with known pairs, then tries decoding on irregular text. Damage
 * gives no value at all, which differs from an empty result.
 */
#include "engine/storage/Base64.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace std::string_literals;

TEST(Base64, MatchesTheStandardBothWays)
{
    // Covers one and two bytes left over, both special characters and zero bytes at the end.
    const std::pair<std::string, std::string> cases[] = {{"", ""},          {"f", "Zg=="},
                                                         {"fo", "Zm8="},    {"foobar", "Zm9vYmFy"},
                                                         {"ab\0"s, "YWIA"}, {"\xFB\xFF\0\0"s, "+/8AAA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::encode(bytes), text);
        EXPECT_EQ(Base64::decode(text), bytes);
    }
}

TEST(Base64, ForgivesLayoutButNotDamage)
{
    for (const std::string& text : {"Zm8"s, "Zm\n8="s, "Zm8=\0junk"s})
        EXPECT_EQ(Base64::decode(text), "fo") << text;
    // A lone last character carries 6 bits, too few for a byte.
    for (const char* text : {"Z", "Zm9vY", "Zg==Zg==", "Zm8*", "名字"})
        EXPECT_EQ(Base64::decode(text), std::nullopt) << text;
}
