#include <optional>
#include <vector>

#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/thinking/captureandturn/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"
#include "engine/display/Image.h"

namespace velko::captureandturn {
namespace {

// The things on the table round the board (on a tall screen the set's box, the tea and the cup between the
// band and the board; on a short one a tray of biscuits, tea and the cup beside it) take no touch, lie behind
// the demo and leave bare the board and its frame, the band, the Next arrow, the Play button and the quit
// icon; the demo's bowls of stones stand clear of the arrow's and the Play button's places too, in every
// scene.
TEST(CaptureAndTurnTutorial, TheThingsBesideTheBoardLeaveItAndTheControlsBare) {
    for (const int scene : {1, 2, 3}) {
        SCOPED_TRACE(scene);
        inTutorialAtEachHeight(
            "CaptureAndTurn", scene, [](Driver& driver, const BaseInstruction& tutorial, double height) {
                const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
                const std::vector<const char*> names =
                    height < 960
                        ? std::vector<const char*>{"tutorial_biscuits", "tutorial_tea", "tutorial_trophy"}
                        : std::vector<const char*>{"table_things_far"};
                std::vector<const Image*> things;
                for (const char* name : names) {
                    if (const Image* thing = sceneryNamed(driver, tutorial, name)) things.push_back(thing);
                }
                ASSERT_EQ(things.size(), names.size());
                std::vector<Bare> bare = tutorialControls(tutorial);
                bare.push_back({"the board and its frame", demo.playground().stageBounds()});
                const std::optional<Rect> band = messageBand(driver, tutorial);
                ASSERT_TRUE(band.has_value());
                bare.push_back({"the band of messages", *band});
                expectBare(things, bare, 8);
                std::vector<const Image*> bowls;
                for (const Image* image : driver.findAll<Image>()) {
                    if (demo.contains(*image) && (image->texture() == texture("bowl_black") ||
                                                  image->texture() == texture("bowl_white")))
                        bowls.push_back(image);
                }
                ASSERT_EQ(bowls.size(), 2u);
                const std::vector<Bare> buttons{{"the Next arrow", tutorial.nextArrow().stageBounds()},
                                                {"the Play button", tutorial.playButton().stageBounds()}};
                expectBare(bowls, buttons, 8);
            });
    }
}

}  // namespace
}  // namespace velko::captureandturn
