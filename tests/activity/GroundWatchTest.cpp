/*
 * Runs once per game class name, starting a scripted play at each height and checking the ground
 * faults found against the departures that the game's row lists.
 */
#include <string>

#include "activity/PlayGround.h"
#include "drive/ScriptedPlayer.h"

// Every game's play lies on the ground that its row declares, at both design heights.

namespace velko {
namespace {

class GroundWatch : public testing::TestWithParam<std::string> {};

TEST_P(GroundWatch, LaysThePlayOnTheGroundOfItsRowAtBothHeights) {
    const std::string& game = GetParam();
    const PlayGroundRow* row = Declared<PlayGroundRow>::of(game);
    // A missing row ends the test here, before the loop dereferences it.
    ASSERT_NE(row, nullptr) << "no row in its PlayGround.cpp";
    for (const double height : {720.0, 960.0}) {
        SCOPED_TRACE(height);
        Driver driver({.game = game, .size = {1280, height}});
        ScriptedPlayer::forRunningGame(driver)->startPlay();
        EXPECT_FALSE(runningActivity().children().front()->takesTouches());
        expectOnlyTheDepartures(game, groundFaults(row->ground), row->departs);
    }
}

// Each name becomes a test's suffix, so names must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, GroundWatch, testing::ValuesIn(gameClassNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace velko
