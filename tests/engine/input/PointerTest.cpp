/*
 * Feeds touches to the engine's pointer and checks which events, button triggers and swipes reach
 * the listeners on the stage. Listeners write to the fixture's log or a local list, which is
 * compared with the expected sequence. Moves are delivered when a frame runs, so the engine is
 * stepped before a test looks.
 */
#include "engine/EngineFixture.h"
#include "engine/input/Swipe.h"
#include "engine/ui/Button.h"

namespace velko {
namespace {

using testing::ElementsAre;

class PointerTest : public EngineFixture {
protected:
    void record(Node& node) {
        for (const auto* event : {&TOUCH_BEGAN, &TOUCH_MOVED, &TOUCH_ENDED, &TOUCH_CANCELLED}) {
            node.listen(node, *event, note(std::string(event->name)));
        }
    }
    // The press gets frames of its own, while the move and the lift share the last one, so time
    // sets how long the touch is held.
    void drag(Point from, Point to, Seconds time = FRAME_TIME) {
        pointer.press(from);
        engine.advance(time);
        pointer.move(to);
        pointer.release(to);
        engine.step();
    }

    Pointer& pointer = engine.pointer();
};

TEST_F(PointerTest, ATouchStaysWithTheNodeWhereItBeganAndMovesOnceAFrame) {
    record(*stage.add<Block>());
    stage.add<Block>({.at = {200, 0}})->listen(TOUCH_ENDED, note("other"));
    pointer.press({10, 10});
    pointer.move({150, 10});
    pointer.move({250, 10});
    pointer.release({250, 10});
    engine.step();
    EXPECT_THAT(log, ElementsAre("touch_began", "touch_moved", "touch_ended"));
}

TEST_F(PointerTest, AnUntouchableParentCutsADrag) {
    const auto parent = stage.add<Node>();
    record(*parent->add<Block>());
    parent->listen(TOUCH_BEGAN, [&] { parent->setTouchable(false); });
    drag({10, 10}, {20, 20});
    EXPECT_THAT(log, ElementsAre("touch_began", "touch_cancelled"));
}

TEST_F(PointerTest, AButtonNeedsTheLiftInsideAndLosesATouchThatIsTakenOver) {
    const auto list = stage.add<Node>();
    list->add<Button>(make<Block>())->listen(TRIGGERED, note("triggered"));
    drag({10, 10}, {120, 10});
    drag({10, 10}, {99, 99});
    list->listen(TOUCH_MOVED, [&] { pointer.takeOver(*list); });
    drag({10, 10}, {50, 50});
    EXPECT_THAT(log, ElementsAre("triggered"));
}

TEST_F(PointerTest, SwipesAreQuickLongEnoughAndNearAnAxis) {
    // The distance 15 passes in 0.1 s but not in 0.4 s; 5 in one frame is too short, and 300 fails
    // for taking 0.6 s. Of the polar ways, 39 degrees off the vertical passes and 42 off the
    // horizontal does not. Up is negative y.
    const struct {
        Point way;
        Seconds time;
        std::optional<Direction> swipe;
    } CASES[] = {
        {{-30, 0}, 0.4s, Direction::left},
        {{0, 15}, 0.1s, Direction::down},
        {Point::polar(100, radians(-51)), 0.1s, Direction::up},
        {Point::polar(100, radians(42)), 0.1s, {}},
        {{15, 0}, 0.4s, {}},
        {{5, 0}, FRAME_TIME, {}},
        {{300, 0}, 0.6s, {}},
    };
    std::vector<Direction> seen;
    onSwipe(*stage.add<Block>(), [&](const Swipe& swipe) { seen.push_back(swipe.direction); });
    for (const auto& [way, time, swipe] : CASES) {
        seen.clear();
        drag({50, 50}, Point{50, 50} + way, time);
        EXPECT_EQ(seen, swipe ? std::vector{*swipe} : std::vector<Direction>{}) << way.x << ", " << way.y;
    }
}

}  // namespace
}  // namespace velko
