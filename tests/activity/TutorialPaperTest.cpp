#include <string>

#include "activity/GameFixture.h"
#include "activity/TitleGround.h"
#include "activity/TutorialGround.h"
#include "drive/Driver.h"

// A game's tutorial lies on the title's paper: the same picture, repeated over the screen, that the title
// lies on. A print drawn for the tutorial's looks goes into that picture, or lies over it as the tutorial's
// scenery; a tutorial on a picture of its own is one that its rules name, and its row says so in their words.
// The two ground watches hold each screen to its row, so the rows are what is compared here.

namespace velko {
namespace {

class TutorialPaper : public testing::TestWithParam<std::string> {};

TEST_P(TutorialPaper, IsTheTitlesPaperUnlessItsRowSaysWhy) {
    const std::string& game = GetParam();
    const TitleGroundRow* title = Declared<TitleGroundRow>::of(game);
    const TutorialGroundRow* tutorial = Declared<TutorialGroundRow>::of(game);
    ASSERT_NE(title, nullptr) << "no row in its TitleGround.cpp";
    ASSERT_NE(tutorial, nullptr) << "no row in its TutorialGround.cpp";
    if (tutorial->paperApart.empty()) {
        EXPECT_EQ(tutorial->texture, title->ground.texture)
            << game << ": the tutorial lies on a picture of its own where its rules name the title's";
    } else {
        EXPECT_NE(tutorial->texture, title->ground.texture)
            << game
            << " lays its tutorial on the title's paper, though its row says: " << tutorial->paperApart;
    }
}

INSTANTIATE_TEST_SUITE_P(, TutorialPaper, testing::ValuesIn(gameClassNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace velko
