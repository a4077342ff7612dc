#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "activity/memory/suitcase/Case.h"
#include "activity/memory/suitcase/Game.h"
#include "engine/ui/Button.h"

namespace velko::suitcase {
namespace {

// The bedroom's things round the tutorial's case, a picture of its own on the wooden paper that takes no
// touch, lie clear of the lesson in every scene: of the case's way, the column the halves slide down out of
// and in from above when the case is dealt again, of the rug under it and of the things the demo lays on the
// floor, and of the arrow's and the play button's places.
TEST(SuitcaseTutorial, TheRoomsThingsLieClearOfTheCaseItsWayAndTheButtons) {
    inEachTutorialScene(
        "Suitcase", {1, 2, 3}, [](Driver& driver, const BaseInstruction& tutorial, int, double height) {
            const Image* room = nullptr;
            std::vector<std::pair<std::string, Rect>> places{
                {"the Next arrow", tutorial.nextArrow().stageBounds()},
                {"the play button", tutorial.playButton().stageBounds()},
            };
            for (const Image* image : driver.findAll<Image>()) {
                if (!tutorial.contains(*image)) continue;
                if (image->texture() == texture("tutorial_room")) room = image;
                if (image->texture() == texture("rug_2x2"))
                    places.emplace_back("the rug", image->stageBounds());
                if (image->texture() == texture("floor_things"))
                    places.emplace_back("the things on the floor", image->stageBounds());
            }
            ASSERT_NE(room, nullptr);
            EXPECT_FALSE(room->takesTouches());
            const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
            ASSERT_NE(demo.leftCase(), nullptr);
            ASSERT_NE(demo.rightCase(), nullptr);
            const Rect halves = demo.leftCase()->stageBounds().united(demo.rightCase()->stageBounds());
            places.emplace_back("the case", halves);
            places.emplace_back("the halves' way", Rect{halves.x, 0, halves.width, height});
            for (const auto& [what, box] : places) EXPECT_EQ(inkOver(*room, box), 0) << what;
            // The floor's things are ours too, and keep out of the halves' way.
            for (const Image* image : driver.findAll<Image>()) {
                if (tutorial.contains(*image) && image->texture() == texture("floor_things")) {
                    EXPECT_FALSE(image->stageBounds().intersects(places.back().second))
                        << "the floor's things";
                }
            }
        });
}

}  // namespace
}  // namespace velko::suitcase
