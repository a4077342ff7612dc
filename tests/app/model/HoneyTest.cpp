/*
 * Checks by tables of numbers how honey fills pots and how a game's score turns into points.
 */
#include "app/model/Honey.h"

#include <gtest/gtest.h>

#include <climits>

namespace velko {
namespace {

TEST(Honey, FillsPotsAndSpendsThreeOnAGift) {
    // A pot takes 1200: 2350 + 60 = 2410 makes two pots and 10 over. At 3610 the third pot is
    // full, so the gift uses up 3600 and 10 are kept. A negative store counts as 0.
    const struct {
        int stored, gain, honeypots, dotori, kept;
        bool gift;
    } cases[] = {
        {0, 0, 0, 0, 0, false},      {1199, 1, 1, 0, 1200, false}, {2350, 60, 2, 10, 2410, false},
        {3590, 20, 3, 10, 10, true}, {-50, 7, 0, 7, 7, false},     {INT_MAX, 40, 3, 40, 40, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.stored);
        const Honey honey(each.stored, each.gain);
        EXPECT_EQ(honey.honeypots(), each.honeypots);
        EXPECT_EQ(honey.dotori(), each.dotori);
        EXPECT_EQ(honey.kept(), each.kept);
        EXPECT_EQ(honey.earnsGift(), each.gift);
    }
}

TEST(Honey, AScoreIsWorthUpToThirtyPoints) {
    EXPECT_EQ(flowerScore(5, 60), 3);
    // 100 of 800 is 3.75 of 30 points, giving 4.
    EXPECT_EQ(flowerScore(100, 800), 4);
    EXPECT_EQ(flowerScore(900, 800), 30);
    EXPECT_EQ(flowerScore(5, 0), 0);
}

}  // namespace
}  // namespace velko
