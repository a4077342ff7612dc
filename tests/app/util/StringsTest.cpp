#include "app/util/Strings.h"

#include <gmock/gmock.h>

namespace velko {
namespace {

TEST(Strings, AListSplitsIntoTrimmedItemsAcrossLines) {
    EXPECT_THAT(splitTrimmed(" fox, owl,\n    hare \n"), testing::ElementsAre("fox", "owl", "hare"));
    EXPECT_THAT(splitTrimmed("a;b ; c", ';'), testing::ElementsAre("a", "b", "c"));
    EXPECT_THAT(splitTrimmed(""), testing::ElementsAre(""));
    EXPECT_THAT(splitTrimmed("one, ,two"), testing::ElementsAre("one", "", "two"));
}

}  // namespace
}  // namespace velko
