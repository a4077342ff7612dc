#include <algorithm>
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
    ASSERT_NE(row, nullptr) << "no row in its PlayGround.cpp";
    const auto declared = [row](Aspect aspect) {
        return std::ranges::any_of(
            row->departs, [aspect](const Departure& departure) { return departure.aspect == aspect; });
    };
    for (const double height : {720.0, 960.0}) {
        SCOPED_TRACE(height);
        Driver driver({.game = game, .size = {1280, height}});
        ScriptedPlayer::forRunningGame(driver)->startPlay();
        EXPECT_FALSE(runningActivity().children().front()->takesTouches());
        const std::vector<GroundFault> faults = groundFaults(row->ground);
        for (const GroundFault& fault : faults) {
            if (!declared(fault.aspect)) ADD_FAILURE() << game << ": " << fault.what;
        }
        for (const Departure& departure : row->departs) {
            EXPECT_TRUE(std::ranges::any_of(
                faults, [&departure](const GroundFault& fault) { return fault.aspect == departure.aspect; }))
                << game << " no longer departs as its row says: " << departure.why;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, GroundWatch, testing::ValuesIn(gameClassNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace velko
