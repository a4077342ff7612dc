/*
 * Starts a second slide halfway through the first and checks which page stays and which callback
 * runs.
 */
#include "engine/EngineFixture.h"
#include "engine/ui/Navigator.h"

namespace velko {
namespace {

using Navigating = EngineFixture;

TEST_F(Navigating, ASlideThatInterruptsAnotherLeavesOnlyTheLastPage) {
    const auto navigator = stage.add<Navigator>(Size{100, 100});
    const auto first = make<Block>(), second = make<Block>(), third = make<Block>();
    navigator->show(first);
    navigator->slideTo(second, Direction::left, 1s, note("second"));
    engine.advance(0.5s);
    EXPECT_GT(second->x(), 0);
    EXPECT_FALSE(second->takesTouches());

    // Interrupts the first slide at half its second, so "second" is never noted, even though a
    // further full second passes.
    navigator->slideTo(third, Direction::right, 1s, note("third"));
    engine.advance(1s);
    EXPECT_FALSE(first->onStage() || second->onStage());
    EXPECT_EQ(stage.hitTest({0, 0}), third.get());
    EXPECT_THAT(log, testing::ElementsAre("third"));
}

}  // namespace
}  // namespace velko
