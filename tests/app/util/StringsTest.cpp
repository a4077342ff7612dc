/*
 * Checks how lists are split and trimmed, and which letters a change of case touches.
 */
#include "app/util/Strings.h"

#include <gmock/gmock.h>

namespace velko {
namespace {

TEST(Strings, AListSplitsIntoTrimmedItemsAcrossLines) {
    EXPECT_THAT(splitTrimmed(" fox, owl,\n    hare \n"), testing::ElementsAre("fox", "owl", "hare"));
    EXPECT_THAT(splitTrimmed("a;b ; c", ';'), testing::ElementsAre("a", "b", "c"));
    // An empty text gives one empty item, not an empty list, just as a blank between two commas
    // keeps its place.
    EXPECT_THAT(splitTrimmed(""), testing::ElementsAre(""));
    EXPECT_THAT(splitTrimmed("one, ,two"), testing::ElementsAre("one", "", "two"));
}

TEST(Strings, OnlyLatinLettersChangeCase) {
    EXPECT_EQ(upperCase("Cat, zoo 12 학교 é"), "CAT, ZOO 12 학교 é");
    EXPECT_EQ(lowerCase("CAT, Zoo 12 학교 É"), "cat, zoo 12 학교 É");
}

}  // namespace
}  // namespace velko
