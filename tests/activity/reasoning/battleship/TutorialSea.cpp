#include <string>
#include <utility>

#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/common/Areas.h"
#include "activity/reasoning/battleship/Game.h"
#include "engine/display/Image.h"

namespace velko::battleship {
namespace {

/// A shot's blast is drawn at three times the size of its frames, its middle on the cell that was shot.
constexpr double BLAST_SCALE = 3;

// On the tall screen the open sea of ours lies above and below the fields, behind the demo and taking no
// touch. In every scene it leaves bare all that the demo spans (both fields, the panel, both crews), the
// blast of a shot at any cell of either field, the arrow, the play button and the quit icon. The short screen
// has no room for it.
TEST(BattleshipTutorial, ItsOpenSeaKeepsClearOfTheFieldsTheBlastsAndTheControls) {
    inEachTutorialScene<Game>(
        "Battleship", {1, 2, 3},
        [](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double height) {
            const Image* sea = sceneryNamed(driver, tutorial, "tutorial_sea_tall");
            if (height < TALL_HEIGHT) {
                EXPECT_EQ(sea, nullptr);
                return;
            }
            ASSERT_NE(sea, nullptr);
            std::vector<Bare> bare = tutorialControls(tutorial);
            bare.push_back({"the demo", demo.stageBounds()});
            const double reach = texture("explosion_00").size().width * BLAST_SCALE / 2;
            const std::pair<const char*, const BattleField*> fields[] = {
                {"the player's", &demo.myField()}, {"the computer's", &demo.enemyField()}};
            for (const auto& [whose, field] : fields) {
                const Point first = demo.stagePointOf(*field, {0, 0});
                const Point last = demo.stagePointOf(*field, {COLS - 1, ROWS - 1});
                bare.push_back({std::string("a blast on ") + whose + " field",
                                Rect(first.x, first.y, last.x - first.x, last.y - first.y).inflated(reach)});
            }
            expectBare(*sea, bare);
        });
}

}  // namespace
}  // namespace velko::battleship
