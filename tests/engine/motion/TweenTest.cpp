/*
 * Runs tweens and timelines on a node by advancing the engine's clock, then reads the node's
 * properties and the log of end callbacks. A tween that was killed, or that lost its properties to
 * another, must leave no entry there. The ease curves are plain functions, tested without the
 * engine.
 */
#include "engine/EngineFixture.h"

namespace velko {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineFixture {
protected:
    Node& node = *stage.add<Node>();
};

TEST_F(TweenTest, EasesOutByDefaultAndReadsItsStartAfterTheDelay) {
    stage.tween(node, 1s).by(X, 100).from(ALPHA, 0).delay(1s).then(note("end"));
    EXPECT_EQ(node.alpha(), 0);
    engine.advance(0.5s);
    node.setX(10);
    engine.advance(1s);
    // The delay ended at 1 s, so the start is the 10 set meanwhile. Half the time gives three
    // quarters of the way, 10 + 100 * 0.75 = 85; a linear ease would give 60.
    EXPECT_NEAR(node.x(), 85, 1e-6);
    engine.advance(0.5s);
    EXPECT_EQ(node.x(), 110);
    EXPECT_EQ(node.alpha(), 1);
    EXPECT_THAT(log, ElementsAre("end"));
}

TEST_F(TweenTest, ANewTweenTakesAPropertyAndOneLeftWithNoneLosesItsEnd) {
    stage.tween(node, 1s).moveTo({100, 100}).then(note("kept y"));
    stage.tween(node, 1s).to(ALPHA, 0).then(note("lost all"));
    engine.advance(0.5s);
    node.setX(0);
    // The first tween loses X here but still has Y, so it reaches its end; the second loses ALPHA,
    // all it had, and never calls back.
    stage.tween(node, 1s).to(X, -30).to(ALPHA, 1).ease(ease::linear).then(note("new"));
    engine.step();
    EXPECT_NEAR(node.x(), -1, 1e-6);
    engine.advance(1s);
    EXPECT_EQ(node.position(), Point(-30, 100));
    EXPECT_THAT(log, ElementsAre("kept y", "new"));
}

TEST(Ease, AnElasticDropOvershootsAndSettlesOnItsEnd) {
    EXPECT_EQ(ease::elasticOut(0), 0);
    EXPECT_EQ(ease::elasticOut(1), 1);
    double highest = 0;
    for (double t = 0; t < 1; t += 0.01) highest = std::max(highest, ease::elasticOut(t));
    EXPECT_GT(highest, 1.3);
    EXPECT_NEAR(ease::elasticOut(0.9), 1, 0.01);
    // Swung the other way, it stays about its start and dips below it first.
    EXPECT_NEAR(ease::elasticIn(0.1), 0, 0.01);
    EXPECT_EQ(ease::elasticIn(1), 1);
    double lowest = 0;
    for (double t = 0; t < 1; t += 0.01) lowest = std::min(lowest, ease::elasticIn(t));
    EXPECT_LT(lowest, -0.3);
}

TEST_F(TweenTest, AFullTurnSpinsEveryTime) {
    for (int turn = 0; turn < 2; ++turn) {
        stage.tween(node, 1s).to(ROTATION, 2 * PI).ease(ease::linear);
        engine.advance(0.8s);
        // At 1.6 PI the angle reads as -0.4 PI. A finished turn has to count as 0 again, or the
        // second round would have no way to go.
        EXPECT_NEAR(node.rotation(), -0.4 * PI, 1e-6);
        engine.advance(0.2s);
    }
}

TEST_F(TweenTest, YoyoComesBackAndKillingStopsDelayedTweensToo) {
    stage.tween(node, 0.5s).to(X, 100).yoyo().then([&] { log.push_back(std::to_string(int(node.x()))); });
    stage.tween(node, 1s).to(Y, 100).delay(2s).then(note("delayed"));
    engine.advance(1s);
    EXPECT_TRUE(node.isTweening());
    node.killTweens();
    engine.advance(3s);
    EXPECT_THAT(log, ElementsAre("0"));
}

TEST_F(TweenTest, ATimelineRunsInOrderRepeatsAndPauses) {
    auto& steps = stage.timeline();
    steps.add(node, 0.25s).by(X, 10).then(note("a"));
    steps.add(node, 0.25s).by(X, 1).then(note("b"));
    // A round takes 0.25 + 0.25 + 0.5 = 1 s and repeat(2) plays two in all, hence six entries and
    // x at 2 * 11 = 22.
    Task task = steps.call(note("call")).wait(0.5s).repeat(2);
    engine.advance(1.1s);
    task.setPaused(true);
    engine.advance(10s);
    EXPECT_THAT(log, ElementsAre("a", "b", "call"));
    task.setPaused(false);
    engine.advance(0.9s);
    EXPECT_EQ(log.size(), 6);
    EXPECT_EQ(node.x(), 22);
    EXPECT_FALSE(task.active());
}

}  // namespace
}  // namespace velko
