#include <string>
#include <utility>
#include <vector>

#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "activity/common/Areas.h"
#include "activity/imagination/zazovazevoda/FlipCard.h"
#include "activity/imagination/zazovazevoda/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"
#include "engine/ui/Button.h"

namespace velko::zazovazevoda {
namespace {

// On a short screen the studio's things of ours stand in the margins of the tutorial's wooden paper, behind
// the lesson, and take no touch. In every scene they leave bare the picture to copy on its board, the
// palette's tray and its paints, the sheet and its check button, and the places of the Next arrow and the
// Play button.
TEST(ZazovazevodaTutorial, ItsStudioLeavesTheLessonAndTheButtonsBare) {
    inEachTutorialScene<Game>(
        "Zazovazevoda", {1, 2, 3},
        [](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double height) {
            const Image* studio = nullptr;
            std::vector<std::pair<std::string, Rect>> places{
                {"the sheet", demo.flipCard().stageBounds()},
                {"the check button", demo.checkButton().stageBounds()},
                {"the Next arrow", tutorial.nextArrow().stageBounds()},
                {"the Play button", tutorial.playButton().stageBounds()},
            };
            for (const Image* image : driver.findAll<Image>()) {
                if (!tutorial.contains(*image)) continue;
                if (image->texture() == texture("tutorial_studio")) studio = image;
                if (image->texture() == texture("target_board") ||
                    image->texture() == texture("palette_tray"))
                    places.emplace_back("the board and the tray", image->stageBounds());
            }
            for (const auto& paint : demo.paletteButtons())
                places.emplace_back("a paint", paint->stageBounds());
            if (height >= TALL_HEIGHT) {
                EXPECT_EQ(studio, nullptr);
                return;
            }
            ASSERT_NE(studio, nullptr);
            EXPECT_FALSE(studio->takesTouches());
            EXPECT_LT(layerIn(tutorial, *studio), layerIn(tutorial, tutorial.gameContainer()));
            for (const auto& [what, box] : places) EXPECT_EQ(inkOver(*studio, box.inflated(8)), 0) << what;
        });
}

}  // namespace
}  // namespace velko::zazovazevoda
