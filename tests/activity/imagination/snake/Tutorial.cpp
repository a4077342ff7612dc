#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/imagination/snake/Game.h"

namespace velko::snake {
namespace {

// The tutorial's field lies on its pea-patch paper, and the paper shows all round it: the play's beds beside
// the field stay in the play, and beds stand above and below it only where the field leaves more than half of
// the screen, and then the paper still shows across half of it; where the field leaves less, the paper shows
// across all that it leaves.
TEST(SnakeTutorial, ThePaperShowsAllRoundTheField) {
    inTutorialAtEachHeight(
        "Snake", 1, [](Driver& driver, const BaseInstruction& tutorial, double /*height*/) {
            const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
            for (const char* bed : {"garden_left", "garden_right"}) {
                for (const Image* image : driver.findAll<Image>()) {
                    EXPECT_FALSE(tutorial.contains(*image) && image->texture() == texture(bed)) << bed;
                }
            }
            const Rect wall =
                Rect(demo.field().toStage(), Size{COLS * TILE_SIZE, ROWS * TILE_SIZE}).inflated(TILE_SIZE);
            const Node* const field[] = {&demo.field()};
            const double fieldLeaves = groundShowing(field);
            EXPECT_NEAR(fieldLeaves, 1 - wall.width * wall.height / (stageRect().width * stageRect().height),
                        0.02);
            std::vector<const Node*> over;
            for (const auto& layer : tutorial.children()) {
                if (layer.get() == tutorial.children().front().get()) continue;
                over.push_back(layer.get());
                if (layer.get() == &tutorial.gameContainer()) break;
            }
            const double showing = groundShowing(over);
            EXPECT_GE(showing, fieldLeaves < 0.5 ? fieldLeaves - 0.01 : 0.5);
        });
}

}  // namespace
}  // namespace velko::snake
