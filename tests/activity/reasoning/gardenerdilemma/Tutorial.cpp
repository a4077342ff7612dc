#include <vector>

#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/reasoning/gardenerdilemma/Game.h"
#include "activity/reasoning/gardenerdilemma/Pieces.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko::gardenerdilemma {
namespace {

// The garden of the tutorial's own (the sun's corner, the shed, the birdhouse, the watering can, the flowers
// at the foot and, on a tall screen, the meadow's things) takes no touch, lies behind the small board and
// leaves clear, in every scene, the rules, the holders, the shelf and its packets, Submit and the tutorial's
// buttons. None of it veils the paper's garden: no picture lies at a quarter to half strength over more than
// a twentieth of the screen.
TEST(GardenerDilemmaTutorial, ItsGardenLeavesTheBoardAndTheButtonsClearAndVeilsNothing) {
    inEachTutorialScene<Game>(
        "GardenerDilemma", {1, 2, 3},
        [](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double height) {
            driver.waitUntil([&demo] { return !demo.holders().empty() && !demo.isMoving(); });
            std::vector<const Image*> garden;
            for (const char* name : {"tutorial_glow", "tutorial_shed", "tutorial_birdhouse", "tutorial_can",
                                     "tutorial_sunlight", "tutorial_meadow"}) {
                if (const Image* picture = sceneryNamed(driver, tutorial, name)) garden.push_back(picture);
            }
            ASSERT_EQ(garden.size(), height >= 960 ? 6u : 5u);
            std::vector<Bare> bare = tutorialControls(tutorial);
            bare.push_back({"the rules", demo.criteriaPanel().stageBounds()});
            bare.push_back({"the shelf", demo.shelf().stageBounds()});
            bare.push_back({"Submit", demo.submitButton().stageBounds()});
            for (const auto& holder : demo.holders()) bare.push_back({"a holder", holder->stageBounds()});
            for (const auto& bag : demo.seedBags()) bare.push_back({"a packet", bag->stageBounds()});
            expectBare(garden, bare, 8);
            for (const Image* picture : garden)
                EXPECT_LT(veiledBy(*picture), 0.05) << picture->stageBounds().y;
        });
}

}  // namespace
}  // namespace velko::gardenerdilemma
