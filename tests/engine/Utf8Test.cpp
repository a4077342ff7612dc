#include <gtest/gtest.h>

#include "text/Utf8.h"

namespace velko::text {
namespace {

TEST(Utf8, CharactersOfEveryLengthGoThereAndBack) {
    EXPECT_EQ(codePoints("aé한😀"), U"aé한😀");
    EXPECT_EQ(utf8(U"aé한😀"), "aé한😀");
    EXPECT_EQ(utf8(U'\xD800'), "\uFFFD") << "a surrogate is no character";
    EXPECT_EQ(utf8(char32_t{0x110000}), "\uFFFD");
}

// Each longest start of a malformed sequence that could begin a character is one U+FFFD.
TEST(Utf8, MalformedSequencesAreReplacedAndWhatFollowsIsKept) {
    const struct {
        std::string bad;
        std::size_t replaced;
    } CASES[] = {
        {"\x80", 1},              // a tail without its lead
        {"\xED\x95", 1},          // a character cut short
        {"\xE2\x82", 1},          //
        {"\xC0\xAF", 2},          // a lead that never begins a character
        {"\xED\xA0\x80", 3},      // a surrogate
        {"\xF4\x90\x80\x80", 4},  // beyond U+10FFFF
        {"\xFF", 1},
    };
    for (const auto& [bad, replaced] : CASES) {
        EXPECT_EQ(codePoints(bad + "x"), std::u32string(replaced, U'\uFFFD') + U"x") << replaced;
    }
}

TEST(Utf8, APrintableTextHoldsNoControlAndNoMalformedSequence) {
    EXPECT_EQ(printable("a\nb\x7f"
                        "c\xC3"),
              "a\uFFFDb\uFFFDc\uFFFD");
    EXPECT_EQ(printable("한\u0085😀"), "한\u0085😀") << "what shows on one line stays";
}

}  // namespace
}  // namespace velko::text
