#include "activity/TutorialScenery.h"
#include "activity/observation/findthepug/Game.h"

namespace velko::findthepug {
namespace {

/// The panel of the owl to find, as the demo lays it on the stage.
Rect panelOf(Driver& driver, const Game& demo) {
    for (const Image* image : driver.findAll<Image>()) {
        if (demo.contains(*image) && image->texture() == texture("safari")) return image->stageBounds();
    }
    ADD_FAILURE() << "the demo shows no panel";
    return {};
}

// The stump below the panel takes no touch and lies off the photo, which runs from the panel's side to the
// right edge, off the panel and the column above it, down which the owl to find drops in, and off the
// tutorial's controls, in every scene.
TEST(FindThePugTutorial, TheStumpKeepsOffThePanelThePhotoAndTheControls) {
    inEachTutorialScene<Game>(
        "FindThePug", {1, 2},
        [](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double) {
            const Image* stump = sceneryNamed(driver, tutorial, "tutorial_stump");
            ASSERT_NE(stump, nullptr);
            std::vector<Bare> bare = tutorialControls(tutorial);
            const Rect panel = panelOf(driver, demo);
            bare.push_back({"the panel and the target's way down into it",
                            Rect::between({panel.x, 0}, {panel.right(), panel.bottom()})});
            bare.push_back({"the photo", Rect::between({demo.toStage({Game::SAFARI_WIDTH, 0}).x, 0},
                                                       stageRect().at(BOTTOM_RIGHT))});
            expectBare(*stump, bare, 6);
        });
}

}  // namespace
}  // namespace velko::findthepug
