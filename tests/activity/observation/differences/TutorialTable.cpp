#include "activity/TutorialScenery.h"
#include "activity/common/Areas.h"
#include "activity/observation/differences/Game.h"

namespace velko::differences {
namespace {

// The magnifier, pencils and paints on the table take no touch and lie off both pictures, down whose columns
// the pictures slide in from above, so that nothing of them can be taken for a difference; and off the row of
// rings and the tutorial's controls, in every scene. A tall screen has them below the pictures, a short one
// in the margins either side of them.
TEST(DifferencesTutorial, TheThingsOnTheTableKeepOffThePicturesTheRingsAndTheControls) {
    inEachTutorialScene<Game>(
        "Differences", {1, 2, 3},
        [](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double height) {
            driver.wait(2s);
            const bool tall = height >= TALL_HEIGHT;
            std::vector<const Image*> things;
            for (const char* name : {"desk_things", "desk_side_left", "desk_side_right"}) {
                const Image* thing = sceneryNamed(driver, tutorial, name);
                EXPECT_EQ(thing != nullptr, tall == (std::string_view(name) == "desk_things")) << name;
                if (thing != nullptr) things.push_back(thing);
            }
            std::vector<Bare> bare = tutorialControls(tutorial);
            for (const PictureBoard* board : {demo.sourceBoard(), demo.targetBoard()}) {
                ASSERT_NE(board, nullptr);
                const Rect picture = board->stageBounds();
                bare.push_back({"a picture and its way in from above",
                                Rect::between({picture.x, 0}, {picture.right(), picture.bottom()})});
            }
            bare.push_back({"the row of rings", demo.goal().stageBounds()});
            expectBare(things, bare, 6);
        });
}

}  // namespace
}  // namespace velko::differences
