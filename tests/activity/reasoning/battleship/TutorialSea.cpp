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

// Round the panel, the right half holds only the panel until the battle starts; then the computer's field
// fades in and out there with every turn, its captain stands at the edge and the shots fly across. So the
// open sea of ours there shows only in the first scene, at both heights, clear of the player's field and the
// reach of a blast on it, the panel and the controls; from the second scene on, whenever the computer's field
// shows, it is gone.
TEST(BattleshipTutorial, TheOpenSeaRoundThePanelIsGoneWheneverTheComputersFieldShows) {
    const auto showing = [](const Image* sea) { return sea != nullptr && sea->alpha() > 0; };
    inEachTutorialScene<Game>(
        "Battleship", {1, 2, 3},
        [&](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int scene, double height) {
            const char* const name = height < TALL_HEIGHT ? "tutorial_sea_short" : "tutorial_sea_tall_open";
            const Image* sea = sceneryNamed(driver, tutorial, name);
            if (scene == 1) {
                ASSERT_TRUE(showing(sea)) << name;
                EXPECT_FALSE(sea->touchable());
                EXPECT_FALSE(demo.enemyField().visible());
                const double reach = texture("explosion_00").size().width * BLAST_SCALE / 2;
                const Point first = demo.stagePointOf(demo.myField(), {0, 0});
                const Point last = demo.stagePointOf(demo.myField(), {COLS - 1, ROWS - 1});
                std::vector<Bare> bare = tutorialControls(tutorial);
                bare.push_back({"the player's field", demo.myField().stageBounds()});
                bare.push_back({"a blast on the player's field",
                                Rect(first.x, first.y, last.x - first.x, last.y - first.y).inflated(reach)});
                bare.push_back({"the panel", demo.startButton().parent()->stageBounds()});
                expectBare(*sea, bare);
                return;
            }
            if (scene == 2) {
                driver.waitUntil([&demo] { return demo.startButton().takesTouches(); });
                driver.tap(demo.startButton());
                driver.waitUntil([&demo] { return demo.enemyField().visible(); });
            }
            EXPECT_TRUE(demo.enemyField().visible());
            EXPECT_FALSE(showing(sceneryNamed(driver, tutorial, name)));
            for (int frame = 0; frame < 90; ++frame) {
                driver.step();
                if (demo.enemyField().alpha() > 0) {
                    EXPECT_FALSE(showing(sceneryNamed(driver, tutorial, name))) << "at frame " << frame;
                }
            }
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
