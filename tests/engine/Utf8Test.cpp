#include <gtest/gtest.h>

#include "engine/Utf8.h"

namespace velko {
namespace {

TEST(Utf8, CharactersOfEveryLengthGoThereAndBack) {
    EXPECT_EQ(codePoints("aé한😀"), U"aé한😀");
    EXPECT_EQ(utf8(U"aé한😀"), "aé한😀");
}

TEST(Utf8, MalformedSequencesAreReplacedAndWhatFollowsIsKept) {
    for (const std::string bad :
         {"\x80", "\xED\x95", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_EQ(codePoints(bad + "x"), U"\uFFFDx");
    }
}

}  // namespace
}  // namespace velko
