#include "activity/TintedPaper.h"

namespace velko::battleship {
namespace {

// The tutorial's paper is the open sea beside the fields, where the computer's field comes and its shots
// burst: its rows of crests, its gulls and its dolphin are grey through and through, cool greys at most, so
// that the game's deep blue alone colours them and none of the fire of a hit or the brown of a ship lies on
// the water.
TEST(BattleshipTutorial, ThePapersSeaIsGreySoTheTintAloneColoursIt) {
    expectTheTutorialsPaperGrey("Battleship", 0x0055AA, 24);
}

}  // namespace
}  // namespace velko::battleship
