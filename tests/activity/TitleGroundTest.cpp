#include <algorithm>
#include <string>

#include "activity/TitleGround.h"
#include "app/view/base/BaseTitle.h"
#include "drive/Driver.h"

// Every game's title lies on the ground that its row declares, at both design heights.

namespace velko {
namespace {

/// How far the title's paper reaches past each edge of the screen, so that its blur does not fade at the
/// edges.
constexpr double PAPER_MARGIN = 8;

class TitleGround : public testing::TestWithParam<std::string> {};

TEST_P(TitleGround, LaysTheTitleOnTheGroundOfItsRowAtBothHeights) {
    const std::string& game = GetParam();
    const TitleGroundRow* row = Declared<TitleGroundRow>::of(game);
    ASSERT_NE(row, nullptr) << "no row in its TitleGround.cpp";
    const auto declared = [row](Aspect aspect) {
        return std::ranges::any_of(
            row->departs, [aspect](const Departure& departure) { return departure.aspect == aspect; });
    };
    for (const double height : {720.0, 960.0}) {
        SCOPED_TRACE(height);
        Driver driver({.game = game, .size = {1280, height}});
        const BaseTitle* title = driver.find<BaseTitle>();
        ASSERT_NE(title, nullptr);
        const Node& ground = *title->children().front();
        EXPECT_FALSE(ground.takesTouches());
        const std::vector<GroundFault> faults =
            groundFaults(row->ground, ground, stageRect().inflated(PAPER_MARGIN));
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

INSTANTIATE_TEST_SUITE_P(, TitleGround, testing::ValuesIn(gameClassNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace velko
