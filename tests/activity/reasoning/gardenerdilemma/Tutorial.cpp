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

/// The share of the screen, a point every 16 units, where `picture` lies at a quarter to half strength: a
/// veil that the paper shows through, but dimly.
double veiled(const Image& picture) {
    int points = 0;
    int dim = 0;
    for (double y = 8; y < stageRect().height; y += 16) {
        for (double x = 8; x < stageRect().width; x += 16) {
            const double alpha = alphaOnStage(picture, {x, y});
            dim += alpha >= 0.25 && alpha < 0.5;
            ++points;
        }
    }
    return static_cast<double>(dim) / points;
}

// The garden of the tutorial's own (the sun's corner, the watering can, the flowers at the foot and, on a
// tall screen, the meadow's things) takes no touch, lies behind the small board and leaves clear, in every
// scene, the rules, the holders, the shelf and its packets, Submit and the tutorial's buttons. None of it
// veils the paper's garden: no picture lies at a quarter to half strength over more than a twentieth of the
// screen.
TEST(GardenerDilemmaTutorial, ItsGardenLeavesTheBoardAndTheButtonsClearAndVeilsNothing) {
    for (int scene = 1; scene <= 3; ++scene) {
        SCOPED_TRACE(scene);
        inTutorialAtEachHeight(
            "GardenerDilemma", scene, [](Driver& driver, const BaseInstruction& tutorial, double height) {
                driver.wait(2.5s);
                std::vector<const Image*> garden;
                for (const char* name :
                     {"tutorial_glow", "tutorial_can", "tutorial_sunlight", "tutorial_meadow"}) {
                    if (const Image* picture = sceneryNamed(driver, tutorial, name))
                        garden.push_back(picture);
                }
                ASSERT_EQ(garden.size(), height >= 960 ? 4u : 3u);
                const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
                std::vector<Bare> bare = tutorialControls(tutorial);
                bare.push_back({"the rules", demo.criteriaPanel().stageBounds()});
                bare.push_back({"the shelf", demo.shelf().stageBounds()});
                bare.push_back({"Submit", demo.submitButton().stageBounds()});
                for (const auto& holder : demo.holders()) bare.push_back({"a holder", holder->stageBounds()});
                for (const auto& bag : demo.seedBags()) bare.push_back({"a packet", bag->stageBounds()});
                expectBare(garden, bare, 8);
                for (const Image* picture : garden)
                    EXPECT_LT(veiled(*picture), 0.05) << picture->stageBounds().y;
            });
    }
}

}  // namespace
}  // namespace velko::gardenerdilemma
