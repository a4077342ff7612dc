#include <string>

#include "activity/GameFixture.h"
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
    inTitleAtEachHeight(game, [&](Driver& driver, double) {
        const BaseTitle* title = driver.find<BaseTitle>();
        ASSERT_NE(title, nullptr);
        const Node& ground = *title->children().front();
        EXPECT_FALSE(ground.takesTouches());
        expectOnlyTheDepartures(game, groundFaults(row->ground, ground, stageRect().inflated(PAPER_MARGIN)),
                                row->departs);
    });
}

INSTANTIATE_TEST_SUITE_P(, TitleGround, testing::ValuesIn(gameClassNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace velko
