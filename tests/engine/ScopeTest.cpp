/*
 * Drives engine time by hand and compares the log with what timers, tweens and listeners should
 * have done, in which order, and what stays silent once its owner is gone, cancelled or paused.
 * advance() and step() bring scheduled work due, while emit() and bubble() call listeners
 * directly. The last test stands apart and checks a shuffle.
 */
#include "engine/EngineFixture.h"

namespace velko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ScopeTest = EngineFixture;

constexpr Event<int> PING{"ping"};

// The chained call is due at 0.1 + 0.2 = 0.3 s, so it ties with "first" and "second" but was
// scheduled after them and comes last.
TEST_F(ScopeTest, CallsRunByDueTimeWithTiesInTheOrderScheduled) {
    stage.after(0.1s, [&] { stage.after(0.2s, note("chained")); });
    stage.after(0.3s, note("first"));
    stage.after(0.3s, note("second"));
    stage.after(0.29s, note("earlier"));
    engine.advance(8 * FRAME_TIME);
    EXPECT_THAT(log, IsEmpty());
    engine.step();
    EXPECT_THAT(log, ElementsAre("earlier", "first", "second", "chained"));
}

TEST_F(ScopeTest, TimersAndChainsCarryLeftoverTimeForward) {
    int ticks = 0;
    int links = 0;
    // It captures itself by reference, so it has to outlive the advance. Each link counts from the
    // due time of the one before, which gives 10 s / 50 ms = 200.
    const Action link = [&] {
        ++links;
        stage.after(50ms, link);
    };
    stage.every(10ms, [&] { ++ticks; });
    stage.after(50ms, link);
    engine.advance(10s);
    EXPECT_EQ(ticks, 1000);
    EXPECT_EQ(links, 200);
}

TEST_F(ScopeTest, EverythingEndsWithItsOwner) {
    auto owner = stage.add<Node>();
    const auto other = stage.add<Node>();
    Scope nested{owner.get()};
    owner->after(1s, note("call"));
    nested.every(1s, note("nested"));
    owner->eachFrame(note("frame"));
    // A tween ends with its owner and also with its target, so both directions are tried.
    owner->tween(*other, 1s).to(X, 50).then(note("tween"));
    other->tween(*owner, 1s).to(X, 50).then(note("tween of it"));
    owner->timeline().wait(0.5s).call(note("timeline"));
    owner->listen(*other, PING, note("listener"));
    const auto reply = owner->guard(note("reply"));

    owner->removeFromParent();
    owner.reset();
    other->emit(PING, 1);
    reply();
    engine.advance(2s);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(other->x(), 0);
}

TEST_F(ScopeTest, CancellingWhatIsPendingKeepsListenersAndRemovesPassingEffects) {
    const auto board = stage.add<Node>();
    const auto piece = board->add<Node>();
    board->add<Node>()->setTransient();
    piece->after(FRAME_TIME, note("call"));
    piece->listen(PING, note("listener"));
    piece->eachFrame(note("frame"));

    // Without this, the call would fall due in the step below.
    board->cancelPendingInTree();
    piece->emit(PING, 1);
    engine.step();
    EXPECT_THAT(log, ElementsAre("listener", "frame"));
    EXPECT_THAT(board->children(), ElementsAre(piece));
}

TEST_F(ScopeTest, AHandlerMayRemoveItsOwnNodeAndGoOnUsingIt) {
    Node& node = *stage.add<Node>({.at = {7, 0}});
    const std::weak_ptr<Node> watch = node.weak_from_this();
    // The handler drops the last owner of its node, yet node and captured text have to last until
    // it returns: x() is still 7, so seven characters are logged. The node's later listener is
    // skipped, but the bubble still reaches the stage.
    node.listen(PING, [&, text = std::string(100, 'x')](int) {
        node.removeFromParent();
        log.push_back(text.substr(0, static_cast<std::size_t>(node.x())));
    });
    node.listen(PING, note("too late"));
    stage.listen(PING, note("bubbled"));
    node.after(0.1s, [&] { node.bubble(PING, 1); });
    engine.advance(1s);
    EXPECT_THAT(log, ElementsAre("xxxxxxx", "bubbled"));
    EXPECT_TRUE(watch.expired());
}

TEST_F(ScopeTest, ABubblingEventCanBeStopped) {
    const auto parent = stage.add<Node>();
    stage.listen(PING, [&](int value) { log.push_back(std::to_string(value)); });
    parent->listen(PING, [](int value) { return value == 1 ? Propagation::stop : Propagation::proceed; });
    for (const int value : {1, 2}) parent->add<Node>()->bubble(PING, value);
    EXPECT_THAT(log, ElementsAre("2"));
}

TEST_F(ScopeTest, APausedScopeLosesNoTime) {
    const auto node = stage.add<Node>();
    // 0.5 s before the pause and 0.4 s after it make 0.9 of the tween, hence x = 90.
    node->tween(*node, 1s).to(X, 100).ease(ease::linear);
    node->after(1s, note("call"));
    engine.advance(0.5s);
    node->setPaused(true);
    engine.advance(5s);
    node->setPaused(false);
    engine.advance(0.4s);
    EXPECT_NEAR(node->x(), 90, 1e-6);
    EXPECT_THAT(log, IsEmpty());
    engine.advance(0.1s);
    EXPECT_THAT(log, ElementsAre("call"));
}

TEST(Random, AShuffleLeavesNoElementInPlace) {
    Random random{7};
    // Starts at 2, as a lone element has no other place to go.
    for (int count = 2; count < 50; ++count) {
        const auto order = random.shuffledIndices(count);
        for (int i = 0; i < count; ++i) EXPECT_NE(order[i], i);
    }
}

}  // namespace
}  // namespace velko
