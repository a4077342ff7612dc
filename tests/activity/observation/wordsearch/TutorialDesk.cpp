#include <vector>

#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "activity/common/Areas.h"
#include "activity/observation/wordsearch/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"

namespace velko::wordsearch {
namespace {

// The tutorial's desk and, on a tall screen, its bunting lie behind the lesson and take no touch, and in
// every scene leave bare the board of letters, every word card and the tutorial's controls.
TEST(WordSearchTutorial, ItsDeskLeavesTheBoardTheWordsAndTheControlsBare) {
    inEachTutorialScene<Game>(
        "WordSearch", {1, 2, 3},
        [](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double height) {
            const Image* desk = sceneryNamed(driver, tutorial,
                                             height < TALL_HEIGHT ? "tutorial_desk_short" : "tutorial_desk");
            ASSERT_NE(desk, nullptr);
            std::vector<Bare> bare = tutorialControls(tutorial);
            bare.push_back({"the board", demo.board().stageBounds()});
            for (const auto& card : demo.cards()) bare.push_back({"a word card", card->stageBounds()});
            expectBare(*desk, bare, 4);
        });
}

}  // namespace
}  // namespace velko::wordsearch
