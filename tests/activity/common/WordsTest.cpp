/*
 * Checks that a word is split by characters and not by bytes: each Korean syllable takes three
 * bytes in UTF-8.
 */
#include "activity/common/Words.h"

#include <gmock/gmock.h>

namespace velko {
namespace {

TEST(Words, ALetterIsOneCharacterWhateverItsLength) {
    EXPECT_THAT(lettersOf("bee"), testing::ElementsAre("b", "e", "e"));
    EXPECT_THAT(lettersOf("강아지"), testing::ElementsAre("강", "아", "지"));
    EXPECT_TRUE(lettersOf("").empty());
}

}  // namespace
}  // namespace velko
