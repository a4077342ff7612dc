#include <string>
#include <utility>

#include "activity/GameFixture.h"
#include "activity/TintedPaper.h"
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
    expectTheSceneryBare<Game>(
        "Battleship", {1, 2, 3}, {.tall = "tutorial_sea_tall"},
        [](Driver&, const Image&, const Game& demo, double) {
            std::vector<Bare> bare{{"the demo", demo.stageBounds()}};
            const double reach = texture("explosion_00").size().width * BLAST_SCALE / 2;
            const std::pair<const char*, const BattleField*> fields[] = {
                {"the player's", &demo.myField()}, {"the computer's", &demo.enemyField()}};
            for (const auto& [whose, field] : fields) {
                const Point first = demo.stagePointOf(*field, {0, 0});
                const Point last = demo.stagePointOf(*field, {COLS - 1, ROWS - 1});
                bare.push_back({std::string("a blast on ") + whose + " field",
                                Rect(first.x, first.y, last.x - first.x, last.y - first.y).inflated(reach)});
            }
            return bare;
        });
}

// The tutorial's paper is the open sea beside the fields, where the computer's field comes and its shots
// burst: its rows of crests, its gulls and its dolphin are grey through and through, cool greys at most, so
// that the game's deep blue alone colours them and none of the fire of a hit or the brown of a ship lies on
// the water.
TEST(BattleshipTutorial, ThePapersSeaIsGreySoTheTintAloneColoursIt) {
    expectTheTutorialsPaperGrey("Battleship", 0x0055AA, 24);
}

}  // namespace
}  // namespace velko::battleship
