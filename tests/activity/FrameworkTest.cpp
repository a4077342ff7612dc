/*
 * Runs the activity framework through whole plays and checks what it does between a game's reports
 * and the screen. A probe activity replaces the factory of every registered game, while the game's
 * own folder still supplies its messages and data. A test puts a flow into the probe's static
 * settings, launches it through a simulated driver, lets the probe game report results, and then
 * compares the game's log, the activity's state, the recorded scores and the texts on the screen.
 * Time passes only as the driver steps or waits, so the order of waits and reports is part of each
 * test. The static settings outlive a single test, which is why the fixture puts some of them back
 * when it ends.
 */
#include <numbers>

#include "activity/GameFixture.h"
#include "activity/LayoutWatch.h"
#include "activity/LentHost.h"
#include "activity/LevelWatch.h"
#include "activity/Registry.h"
#include "activity/common/Areas.h"
#include "activity/common/Drag.h"
#include "activity/common/ScrollingBelt.h"
#include "app/ResourceManager.h"
#include "app/SceneManager.h"
#include "app/view/base/BaseGameOver.h"
#include "app/view/leaderboard/ActivityRegression.h"
#include "app/view/leaderboard/ActivityScoreGraph.h"
#include "app/view/menu/HomeScene.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Image.h"
#include "engine/display/Shape.h"
#include "engine/display/Text.h"
#include "engine/input/Touch.h"
#include "engine/ui/Button.h"

// The activity framework, seen through a probe that stands in for a real game in that game's folder.

namespace velko {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;
using State = BaseActivity::State;

// Stands in for a game that has no rules of its own: it writes down which calls the framework
// makes and which touches arrive. The using-declarations make the reports public, so that a test
// can play the part of the rules.
class ProbeGame : public BaseGame {
public:
    using BaseGame::BaseGame;
    using BaseGame::report;
    using BaseGame::reportStep;

    // Empties the log as it hands it over, so each check sees just the entries since the previous
    // call. A check that follows another therefore need not repeat the earlier entries.
    std::vector<std::string> heard() { return std::exchange(_log, {}); }

private:
    // A touch that reaches the game leaves an entry, so an empty log also proves that no touch
    // came through.
    void build() override {
        addTouchCatcher(*this)->listen(TOUCH_BEGAN, [this] { _log.push_back("touch"); });
    }
    // The level is part of the entry, so a log of "prepare 2", "init 2" shows both the order of
    // the two calls and the level they were made for.
    void prepare(int level) override { _log.push_back("prepare " + std::to_string(level)); }
    void init(int level) override { _log.push_back("init " + std::to_string(level)); }

    std::vector<std::string> _log;
};

using ProbeInstruction = Tutorial<ProbeGame>;

/// A flow with nothing of its own.
const Flow PLAIN_FLOW{.levelShown = LevelShown::atOnce};

// The activity around the probe game. Its factory is handed just the game's data and the host, so
// a test passes its wishes through the static members, which must be set before the launch that
// reads them.
class Probe : public Activity<ProbeGame> {
public:
    using Activity::Activity;
    using Activity::addScore;
    using Activity::nextBoard;
    using Activity::setLevel;

    // The flow and the tutorial layout are written anew by each launch of the fixture, so they
    // need no putting back. The label, the corner and the opening picture keep what a test gave
    // them until the fixture's destructor.
    static inline Flow flow = PLAIN_FLOW;
    static inline InstructionLayout tutorial;
    static inline BonusLabel label = BonusLabel::shared;
    static inline bool needsCorner = false;
    /// Whether the first scene has a picture of its own.
    static inline bool openingPicture = false;

private:
    // The scoring here is where the tests' totals come from: a right step is worth 10, so seven of
    // them make 70. The dashboard boxes supply the texts that tests look for, such as "TRIAL  2 /
    // 2" and "LEVEL  2".
    Setup setup() override {
        return {.backdrop = {.gradient = Corners{}},
                .dashboard = {.left = DashBox{.label = Label::trial, .showsLimit = true},
                              .bottom = DashBox{Label::level}},
                .playNeedsCorner = needsCorner,
                .flow = flow,
                .scoring = {.correct = 10, .wrong = 5, .label = label},
                .tutorial = tutorial};
    }
    // Makes one scene for each message of the game's folder, all waiting for the Play button, and
    // then changes the first two. The second is reached with at(), which throws for a folder with
    // a single message, so the first game of the build must have two or more.
    std::vector<Scene> scenes(Tutorial& tutorial) override {
        std::vector<Scene> scenes(GameFolder::current().messages().size(), {.until = Gate::playButton});
        // The first scene opens after two right steps. A failure in it deals the demo a board of
        // level 7, a number no other step of these tests uses, so that "prepare 7" in the log can
        // come from nowhere else.
        scenes.front() = {
            .touchable = true, .until = Gate::rightStep, .times = 2, .onFail = tutorial.deal(7)};
        scenes.at(1).previousArrow = true;
        // Built in the call for the scenes, so the flag must be set before the launch.
        if (openingPicture) scenes.front().scenery = make<Quad>(Size{200, 100}, WHITE);
        return scenes;
    }
};

/// Every game of the build, played by the probe.
ActivityRegistry probes() {
    // Works on a copy of the registry and changes the factories alone. The paths stay, so each
    // probe still runs in the folder of the game it replaces.
    ActivityRegistry probes = registry();
    for (auto& [path, factory] : probes) {
        factory = [](GameData data, ActivityHost& host) -> Ptr<BaseActivity> {
            return make<Probe>(std::move(data), host);
        };
    }
    return probes;
}

// The cast to a reference throws std::bad_cast when the running activity is no probe, so a launch
// that went wrong shows here at once. Ask for the probe anew after a launch, since a new launch
// makes a new activity.
Probe& probe() {
    return dynamic_cast<Probe&>(runningActivity());
}

// Holds a signed-in driver whose games are all probes, and the steps that most plays share:
// launch, start, finish, replay.
class FrameworkTest : public testing::Test {
protected:
    // Puts back the settings that single tests change, so that the next test in the same process
    // starts from the defaults whatever the last one set. A new static setting that launch() does
    // not write belongs here too.
    ~FrameworkTest() override {
        Probe::label = BonusLabel::shared;
        Probe::needsCorner = false;
        Probe::openingPicture = false;
    }

    // Writes the settings first, because the probe reads them as it is set up. The first game of
    // the build serves for the folder.
    void launch(const Flow& flow = PLAIN_FLOW, const InstructionLayout& tutorial = {}) {
        Probe::flow = flow;
        Probe::tutorial = tutorial;
        driver.launch(gameClassNames().front());
    }
    // Goes from the title straight to the play and then throws away the log, so the "prepare 1"
    // and "init 1" of the start do not turn up in the test's own checks. A test that wants to see
    // them uses launch() instead.
    void startPlay(const Flow& flow = PLAIN_FLOW) {
        launch(flow);
        driver.tap("Play");
        driver.waitUntil([] { return probe().state() == State::gamePlay; });
        game().heard();
    }
    // The five seconds take the play past the curtain and past the writing of the record, which
    // comes about two seconds after the end.
    void finishWith(int score) {
        probe().addScore(score);
        probe().showGameOver();
        driver.wait(5s);
    }
    void replay() {
        driver.tap("Replay");
        driver.wait(2s);
    }

    static ProbeGame& game() { return probe().game(); }

    Driver driver{{.signedIn = true, .registry = probes()}};
};

// The value lives as long as the activity: it is still 7 after a replay, which keeps the activity,
// and a fresh 0 after leaving and launching again.
TEST_F(FrameworkTest, WhatAnActivitySharesOutlastsAReplayButNotTheActivity) {
    startPlay();
    sharedByActivity<int>() = 7;
    finishWith(0);
    replay();
    EXPECT_EQ(sharedByActivity<int>(), 7);
    driver.back();
    driver.wait(3s);
    launch();
    EXPECT_EQ(sharedByActivity<int>(), 0);
}

// Two presses follow each other with no wait between, first on the title and then on the game-over
// screen. A second start would double the entries in the log.
TEST_F(FrameworkTest, ButtonsActOnceForEachShowing) {
    launch();
    for (int press = 0; press < 2; ++press) driver.tap(Point{1137, 630});
    driver.wait(3s);
    // The start was made with launch(), which leaves the log alone, so the first board's two
    // entries are still there.
    EXPECT_THAT(game().heard(), ElementsAre("prepare 1", "init 1"));

    finishWith(0);
    // The centre is kept as a plain point before the first press, so the second press lands on the
    // same spot whatever the first has done to the button.
    const Point replayButton = driver.findIn<Button>(*driver.find<BaseGameOver>())->stageBounds().center();
    for (int press = 0; press < 2; ++press) driver.tap(replayButton);
    driver.wait(4s);
    EXPECT_THAT(game().heard(), ElementsAre("prepare 1", "init 1"));
}

// The times are counted from the start of a play of 3 s. The success at 2.5 s brings no new board,
// the step at 4 s comes after the end and still earns its 10 points, and the call at 4.5 s must
// not end the play a second time. The step at 11 s falls into the replay, if it is still pending
// by then.
TEST_F(FrameworkTest, APlayEndsOnceCountsLatePointsAndLeavesNothingForTheReplay) {
    startPlay({.timeLimit = 3, .levelShown = LevelShown::atOnce});
    game().setY(40);
    game().after(2.5s, [] { game().report(SUCCESS); });
    game().after(4s, [] { game().reportStep(SUCCESS); });
    game().after(4.5s, [] { probe().showGameOver(); });
    game().after(11s, [] { game().reportStep(SUCCESS); });
    driver.wait(3s);
    EXPECT_TRUE(driver.sees("TIME  0"));
    // The play is over by now, so this touch must not reach the game.
    driver.tap(stageCenter());
    driver.wait(5s);
    EXPECT_THAT(game().heard(), IsEmpty());
    // One record and not two, although both the clock and the call at 4.5 s ended the play. Its 10
    // points are those of the late step.
    EXPECT_THAT(recordedScores(), ElementsAre(10));

    replay();
    driver.wait(2s);
    // The waits add up to 3 + 5 + 2 + 2 = 12 s, past the step set for 11 s. Had that timer
    // outlived the first play, the score would be 10.
    EXPECT_EQ(probe().score(), 0);
    // The replay leaves the game at the height it was given above.
    EXPECT_EQ(game().toStage(), Point(0, 40));
    EXPECT_THAT(game().heard(), ElementsAre("prepare 1", "init 1"));
    driver.wait(5s);
    // The newest record comes first. The replay ran out with no points and is recorded with the
    // patience score, ahead of the 10 from the play before.
    EXPECT_THAT(recordedScores(), ElementsAre(BaseActivity::PATIENCE_SCORE, 10));
}

// Pieces that the layout watch must tell apart.
struct Stuck : Quad {
    // Eighty units a side. The watch reports a piece by the name of its type, so each expected
    // outcome below has a type of its own, even where the types are otherwise the same.
    Stuck() : Quad({80, 80}) {}
};
struct Cut : Stuck {};
struct Sinking : Stuck {};
// The pieces that must go unreported. One report with this name fails the whole comparison,
// whichever of them caused it.
struct LetBe : Stuck {};
/// Pictures 100 units a side, of a disc and of a square, seen where they are opaque.
struct Round : Image {
    using Image::Image;
};
// Opaque to its corners, in contrast to the disc, so that turning it moves what is seen outwards.
struct Tile : Image {
    using Image::Image;
};

// Builds a picture from a rule that tells which points are seen. The rule is asked at the middle
// of each pixel, hence the 0.5, which keeps a disc about (50, 50) symmetrical: pixel (0, 0) is
// asked at (0.5, 0.5), some 70 from the centre, and stays clear.
Texture pictureOf(const std::function<bool(double x, double y)>& seen) {
    constexpr int SIDE = 100;
    AlphaPixels alphas(SIDE, SIDE);
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) alphas.at(x, y) = seen(x + 0.5, y + 0.5) ? 255 : 0;
    }
    return {std::make_shared<Bitmap>(std::move(alphas)), {0, 0, SIDE, SIDE}, {SIDE, SIDE}};
}

// Every piece is put down before one wait of 3.5 s, and the list of kinds is compared as a whole,
// so both a missed fault and a wrong report fail.
TEST_F(FrameworkTest, TheLayoutWatchCatchesOnlyWhatStaysUnderTheDashboardOrBeyondAnEdge) {
    startPlay();
    const LayoutWatch watch(driver);
    // Covers 1100 to 1180 across and 20 to 100 down, and stays under the right box for the whole
    // wait.
    game().add<Stuck>({.at = {1100, 20}});
    // Reaches from 1240 to 1320, which is 40 past the right edge at 1280.
    game().add<Cut>({.at = {1240, 300}});
    game().add<Sinking>({.at = {560, 0}});
    // children().back() is the piece just added, so the tween must follow its add directly. A slow
    // move of 20 units in 3 s leaves the piece under the box, and still counts as staying.
    game().tween(*game().children().back(), 3s).by(Y, 20);
    // Under the left box, but too faint at 0.3 to count.
    game().add<LetBe>({.at = {200, 0}, .alpha = 0.3});
    // Ends at -420, wholly off the stage, so no part of it is ever seen cut.
    game().add<LetBe>({.at = {-500, 300}});
    game().add<LetBe>({.at = {-100, 0}});
    // Crosses the stage from side to side, about 1480 units in 3 s, passing below the boxes and
    // over both edges without staying anywhere.
    game().tween(*game().children().back(), 3s).to(X, 1380);
    game().add<LetBe>({.at = {1400, 400}});
    // Starts beyond the right edge and comes in within half a second, as a piece does that makes
    // an entrance.
    game().tween(*game().children().back(), 0.5s).to(X, 1000);
    // Kept by reference for the timer below, which takes it away after half a second, too short a
    // stay to count.
    Node& moment = *game().add<LetBe>({.at = {150, 10}});
    // Turned, a disc keeps to its circle, which touches the edge; a square's corner crosses it.
    const Texture disc = pictureOf([](double x, double y) { return std::hypot(x - 50, y - 50) <= 50; });
    // The disc reaches 1229 + 50 = 1279, one unit short of the edge. The corners of its turned
    // picture would reach 1229 + 70.7, well past it, but they are clear.
    game().add<Round>({.at = {1229, 400}, .anchor = CENTER, .rotation = PI / 4}, disc);
    game().add<Round>({.at = {1000, 669}, .anchor = CENTER, .rotation = 0.3}, disc);
    // The corner of the turned square lies 50 times the root of two, about 70.7, below the centre.
    // That is 739.7, past the bottom edge at 720, where the disc beside it ends at 719.
    game().add<Tile>({.at = {400, 669}, .anchor = CENTER, .rotation = PI / 4},
                     pictureOf([](double, double) { return true; }));
    game().after(0.5s, [&moment] { moment.removeFromParent(); });
    driver.wait(3.5s);
    // A touch that the game takes where it stands, not on a piece of its own.
    driver.tap(Point{300, 30});

    EXPECT_THAT(watch.kinds(),
                UnorderedElementsAre("Stuck under the right box", "Cut beyond the right edge",
                                     "Sinking under the centre box", "touch under the left box",
                                     "Tile beyond the bottom edge"));
    // A game's own floating points count as the framework's do, but not a number that a piece carries.
    game().add<Text>({.at = {620, 10}}, "-7", TextStyle{.size = 40});
    // The text that moves is the one expected as a points label; the "-7" above stands still under
    // the centre box and must not be. A wait of 0.2 s is enough for the label, far less than the
    // pieces were given.
    Text& own = *game().add<Text>({.at = {150, 10}}, "+7", TextStyle{.size = 40});
    game().tween(own, 1s).by(Y, -10);
    driver.wait(0.2s);
    EXPECT_THAT(watch.kinds(), Contains("points label under the left box"));
    EXPECT_THAT(watch.kinds(), Not(Contains("points label under the centre box")));
}

// What a child only looks at, and what it does not need to see.
struct Figure : Stuck {};
// Used at two strengths, 0.6 and 0.4, to fix between them where a piece that is only looked at
// starts to count.
struct Faint : Stuck {};
struct Spark : Stuck {};
/// A sky, a field of grass, a wall; or a table, a turntable, a safe.
struct Strip : Quad {
    // Takes its size from the test, since here the size and the reach decide whether it passes for
    // scenery.
    explicit Strip(Size size) : Quad(size) {}
};
// The same as a strip but under a name of its own, so that the report tells the large piece from
// the scenery.
struct Big : Strip {
    using Strip::Strip;
};
struct Shadow : Shape {};

// The game takes no touches here, so what is reported must be judged by its looks alone.
TEST_F(FrameworkTest, TheLayoutWatchJudgesWhatIsOnlyLookedAtAsItJudgesAPieceButLetsSceneryBe) {
    startPlay();
    const LayoutWatch watch(driver);
    // Between levels, say, when nothing takes a touch.
    game().setTouchable(false);
    game().add<Figure>({.at = {600, 0}});
    game().add<Text>({.at = {-20, 300}}, "Seven", TextStyle{.size = 40});
    game().add<Faint>({.at = {300, 660}, .alpha = 0.6});
    // Both faint squares reach down to 740, 20 past the bottom edge. Just the one at 0.6 is
    // expected in the report.
    game().add<Faint>({.at = {1000, 660}, .alpha = 0.4});
    // Runs from -100 to 500 across, and reaches neither from side to side nor from top to bottom.
    // It is large, and is still judged as a piece.
    game().add<Big>({.at = {-100, 200}}, Size{600, 300});
    // As wide as the stage, and so let be although it lies under the boxes and is cut by the top
    // edge. The wall in the next line runs 700 of the 720 units down and is let be likewise.
    game().add<Strip>({.at = {0, -20}}, Size{1280, 60});
    game().add<Strip>({.at = {1240, 0}}, Size{60, 700});
    // Stands where a Stuck piece would be reported, and is let be because it is marked as
    // transient.
    game().add<Spark>({.at = {1100, 20}})->setTransient();
    // Drawn down to 740, past the bottom edge, and yet not expected: a faint dark shape of this
    // kind is no piece.
    game().add<Shadow>()->fill(Path::rect({200, 700, 300, 40}), {.color = BLACK, .alpha = 0.35});
    // Endless scenery, its first section cut by the left edge and its second beyond the right.
    auto& belt = *game().add<ScrollingBelt>({.at = {0, 400}}, stageRect().width);
    for (int section = 0; section < 2; ++section) belt.addSection<Stuck>();
    belt.scroll(40);
    driver.wait(2s);
    // A plain text that lies directly in the game is reported with its parent's name before its
    // own.
    EXPECT_THAT(watch.kinds(),
                UnorderedElementsAre("Figure under the centre box", "ProbeGame/Text beyond the left edge",
                                     "Faint beyond the bottom edge", "Big beyond the left edge"));
}

// A disc in a square picture, whose corners are clear, and a square picture, opaque to its corners.
struct TurnedDisc : Image {
    // The picture is larger than the disc in it, so the test below works from the part that is
    // seen.
    TurnedDisc() : Image("icon_correct") {}
};
struct TurnedSquare : Image {
    TurnedSquare() : Image("paper") { setSize({80, 80}); }
};

// Turns two pictures by an eighth of a turn and expects one report: what counts is where the
// opaque pixels come to lie, not the box around the picture.
TEST_F(FrameworkTest, TheLayoutWatchJudgesATurnedPictureByWhereItsPixelsTurnTo) {
    startPlay();
    const LayoutWatch watch(driver);
    // The disc lies 4 units in from the right edge and 2 below the right box, whichever way it turns; its
    // turned square would reach 30 past both.
    auto& disc = *game().add<TurnedDisc>();
    // The part of the picture that the disc fills, with its middle at (80, 79). With the pivot
    // there, the disc turns in place.
    const Rect seen{4, 3, 152, 152};
    disc.setPivot(seen.center());
    // Half of 152 is 76, so the disc ends at 1276 on the right and begins at 66 at the top.
    disc.place({.at = {1276 - seen.width / 2, 66 + seen.height / 2}, .rotation = std::numbers::pi / 4});
    // The square lies 10 units in while upright, but its corners reach 7 past the edge when turned.
    auto& square = *game().add<TurnedSquare>();
    square.setPivot({40, 40});
    // The centre stays at 1230. Upright the square would end at 1270; turned, its corner lies 40
    // times the root of two, about 56.6, out, at 1286.6.
    square.place({.at = {1230, 400}, .rotation = std::numbers::pi / 4});
    driver.wait(2s);
    EXPECT_THAT(watch.kinds(), ElementsAre("TurnedSquare beyond the right edge"));
}

// The watches once shared one frame hook: a dashboard watch took it over and, when it ended, left the layout
// watch blind for the rest of the play. Now every watcher sees every frame, whichever comes or goes first.
TEST_F(FrameworkTest, TheLayoutWatchSeesEveryFrameWhateverElseWatchesBesideIt) {
    startPlay();
    const LayoutWatch watch(driver);
    // Held in an optional so that it can be ended in the middle of the play while the layout watch
    // goes on.
    std::optional<DashboardWatch> dashboard(driver);
    std::int64_t heard = 0;
    const std::int64_t first = driver.frames();
    // The hook is wrapped around the frame and has to call the logic itself, or the frame's work
    // would not be done. It is counted after the logic, once a frame.
    Driver::Hooked counting = driver.aroundEachFrame([&heard](const Action& logic) {
        logic();
        ++heard;
    });
    driver.wait(0.5s);
    // The other watch ends before the piece is added, so a report of the piece proves that the
    // layout watch still sees frames afterwards.
    dashboard.reset();
    game().add<Stuck>({.at = {1100, 20}});
    driver.wait(2s);
    counting.drop();
    // Taken right after the drop. The half second that follows would push the hook's count above
    // this one if it were still being called.
    const std::int64_t counted = driver.frames() - first;
    driver.wait(0.5s);

    EXPECT_THAT(watch.kinds(), ElementsAre("Stuck under the right box"));
    EXPECT_EQ(watch.framesMissed(), 0);
    EXPECT_EQ(heard, counted);
    // Keeps the equal counts from meaning nothing: 2.5 s must have brought a good number of
    // frames.
    EXPECT_GT(counted, 60);
}

// Small enough, at 20 units a side, to lie wholly beneath the back control.
struct Tucked : Quad {
    Tucked() : Quad({20, 20}) {}
};
struct Crossing : Stuck {};

TEST_F(FrameworkTest, TheLayoutWatchCatchesWhatStaysUnderTheBackControl) {
    startPlay();
    const LayoutWatch watch(driver);
    // The place is meant on the stage, and fromStage turns it into the game's own coordinates, so
    // it holds wherever the game stands.
    game().add<Tucked>({.at = game().fromStage({10, 10})});
    driver.wait(2s);
    EXPECT_THAT(watch.kinds(), ElementsAre("Tucked under the back control"));
}

// The control once gave way for the rest of the play to a piece that had passed under it, and a replay kept
// it hidden. It now stands where the framework keeps it, from the title to the game-over screen, on top.
TEST_F(FrameworkTest, TheBackControlStaysOnTopThroughAPlayThatAPiecePassesUnder) {
    // The control belongs to the scene manager and not to the activity, so one reference serves
    // from the title to the game-over screen and through the replay.
    const Button& back = SceneManager::instance().backControl();
    launch();
    const LayoutWatch watch(driver);
    ASSERT_TRUE(back.showing());
    EXPECT_EQ(back.stageBounds(), BaseDashBoard::backControlBox());
    driver.tap("Play");
    driver.waitUntil([] { return probe().state() == State::gamePlay; });
    Node& crossing = *game().add<Crossing>({.at = game().fromStage({-200, 0})});
    // Moves 600 units in one second at an even pace, along the top of the stage, and so passes
    // under the control without staying there.
    game().tween(crossing, 1s).to(X, 400).ease(ease::linear);
    driver.wait(3s);
    EXPECT_TRUE(back.showing());
    finishWith(0);
    EXPECT_TRUE(back.showing()) << "on the game-over screen";
    replay();
    driver.wait(2s);
    EXPECT_TRUE(back.showing());
    EXPECT_THAT(watch.faults(), IsEmpty());
    // Being visible is not enough; the control must still answer after all this and lead out of
    // the activity.
    driver.tap(back);
    driver.wait(3s);
    EXPECT_EQ(SceneManager::instance().activity(), nullptr);
}

// A play that needs the corner for its pieces has the control in the gap of the top row between the left and
// centre boxes; the title and the game-over screen keep it in the corner.
TEST_F(FrameworkTest, APlayThatNeedsTheCornerHasTheControlInTheTopRowsGap) {
    // Has to come before the launch, since the setup reads it.
    Probe::needsCorner = true;
    const Button& back = SceneManager::instance().backControl();
    launch();
    EXPECT_EQ(back.stageBounds(), BaseDashBoard::backControlBox(true));
    driver.tap("Play");
    driver.waitUntil([] { return probe().state() == State::gamePlay; });
    // One more frame after the state has changed, so that the control stands in its place for the
    // play before it is read.
    driver.step();
    const LayoutWatch watch(driver);
    // With false the box is the one in the gap, with true the one in the corner.
    const Rect gap = BaseDashBoard::backControlBox(false);
    EXPECT_EQ(back.stageBounds(), gap);
    EXPECT_GE(gap.x, 384);
    EXPECT_LE(gap.right(), 512);
    // The same corner in which a piece was reported in the test before last is free here, because
    // the control has moved away.
    game().add<Stuck>({.at = game().fromStage({0, 0})});
    driver.wait(2s);
    EXPECT_THAT(watch.faults(), IsEmpty());
    finishWith(0);
    EXPECT_EQ(back.stageBounds(), BaseDashBoard::backControlBox(true));
}

TEST_F(FrameworkTest, PointsTakeThePlaceOfThoseTheyWouldHideAndRiseNeitherIntoTheDashboardNorOffTheStage) {
    // Gives each result a label of its own, so that several can be on the stage together and could
    // cover one another.
    Probe::label = BonusLabel::fresh;
    startPlay();
    const LayoutWatch watch(driver);
    // One on the heels of another, and one that would catch up with another as that slows down.
    for (const Seconds apart : {0.1s, 0.5s, 1.5s}) {
        game().reportStep(SUCCESS);
        driver.wait(apart);
    }
    // Four awkward places: under the right box, under the centre box, at the left edge and in the
    // lower right corner. The labels have to be moved from there to stay clear.
    for (const Point at : {Point{1100, 90}, Point{640, 20}, Point{10, 400}, Point{1270, 700}}) {
        game().emit(UPDATE_SCORE, {.result = SUCCESS, .at = at});
        driver.wait(1.5s);
    }
    EXPECT_THAT(watch.faults(), IsEmpty());
    // Three steps and four emitted results, at 10 each. Moving or replacing a label costs no
    // points.
    EXPECT_EQ(probe().score(), 70);
}

TEST_F(FrameworkTest, TheBackKeyKeepsOnlyARecordThatIsWritten) {
    // Leaves just before and just after the record is written, about 2 s after the end: at 1.9 s
    // none is kept, at 2.1 s there is one. The case without a record comes first, so the second
    // finds nothing left from it.
    for (const auto& [time, records] : {std::pair{1.9s, 0}, {2.1s, 1}}) {
        startPlay();
        // Read while the activity still runs, since the back key takes it away before the records
        // are looked up.
        const int gameNo = probe().gameData().gameNo;
        probe().showGameOver();
        driver.wait(time);
        driver.back();
        driver.wait(5s);
        EXPECT_EQ(recordedScores(gameNo).size(), records);
    }
}

TEST_F(FrameworkTest, TheBackKeyLeavesEveryStageBeforeTheRecordAndRecordsNothing) {
    // Each stage comes with the steps that lead to it from the home screen. The loop ends every
    // round at home again, so the order of the rows does not matter.
    const std::tuple<State, Action> stages[] = {
        {State::title, [this] { launch(); }},
        {State::instruction,
         [this] {
             launch();
             driver.tap(ResourceManager::getInstance().catalogue().title.next);
             driver.wait(1s);
         }},
        {State::gamePlay, [this] { startPlay(); }},
        {State::levelOut,
         [this] {
             // Two levels are needed here, because a success on the last level ends the play
             // instead of bringing up the screen between levels.
             startPlay({.levels = 2,
                        .levelOut = LevelOut{[](int) { return "Done"; }},
                        .levelShown = LevelShown::atOnce});
             game().report(SUCCESS);
             driver.wait(0.5s);
         }},
    };
    for (const auto& [stage, reach] : stages) {
        reach();
        // Asserted before the back key, so that a step list that stops short of its stage is not
        // taken for a pass.
        ASSERT_EQ(probe().state(), stage);
        const int gameNo = probe().gameData().gameNo;
        driver.back();
        driver.wait(3s);
        EXPECT_EQ(SceneManager::instance().activity(), nullptr) << static_cast<int>(stage);
        EXPECT_THAT(recordedScores(gameNo), IsEmpty()) << static_cast<int>(stage);
        // Home must not merely be shown but also answer touches again.
        EXPECT_TRUE(driver.find<HomeScene>()->takesTouches());
    }
}

TEST_F(FrameworkTest, OneCountdownRunsOnBetweenLevelsAndTheLastLevelEndsThePlay) {
    startPlay({.timeLimit = 60, .levels = 2, .levelShown = LevelShown::atOnce});
    game().report(SUCCESS);
    driver.wait(2s);
    EXPECT_THAT(game().heard(), ElementsAre("prepare 2", "init 2"));
    // Two of the 60 seconds have gone, pause included. A countdown that began anew with level 2
    // would still read 60.
    EXPECT_EQ(probe().remainedTime(), 58);
    game().report(SUCCESS);
    // Checked without a step in between: the last success ends the play at once.
    EXPECT_EQ(probe().state(), State::wait);
}

// Each level adds 20 s to the first 30, up to 60: 30, 50, then 70 and 80 held at 60.
TEST_F(FrameworkTest, ACountdownThatGrowsEachLevelStopsAtItsLongest) {
    startPlay({.timeLimit = 30,
               .longerEachLevel = LongerEachLevel{.seconds = 20, .most = 60},
               .countdown = Countdown::perLevel,
               .levels = 4,
               .levelShown = LevelShown::atOnce});
    std::vector<int> limits{probe().remainedTime()};
    for (int level = 2; level <= 4; ++level) {
        game().report(SUCCESS);
        driver.waitUntil([level] { return probe().level() == level && probe().state() == State::gamePlay; });
        // Long enough to pass the pause before the new board, and still less than a second into
        // its countdown, so the clock reads the full limit.
        driver.wait(2.1s);
        limits.push_back(probe().remainedTime());
    }
    EXPECT_THAT(limits, ElementsAre(30, 50, 60, 60));
}

// The start sound rings with each full countdown: once a play where one runs on between levels, for every
// board where each has its own.
class StartSoundTest : public FrameworkTest, public testing::WithParamInterface<Countdown> {};

// Looks up the sound in the game's own data, as each game binds its own file to the kind of sound,
// and then listens for it at the first board and at the second.
TEST_P(StartSoundTest, RingsAsEachFullCountdownStarts) {
    launch({.timeLimit = 60,
            .countdown = GetParam(),
            .levels = 3,
            .levelShown = LevelShown::atOnce,
            .startSound = SOUND_SHUFFLE});
    std::string shuffle;
    for (const XmlNode sound : dataXML().children("sound")) {
        if (sound.attribute("type") == SOUND_SHUFFLE) shuffle = sound.attribute("id");
    }
    ASSERT_FALSE(shuffle.empty());
    // Asking for the sounds empties the list, so this drops whatever the title has played.
    driver.sounds();
    driver.tap("Play");
    driver.waitUntil([] { return probe().state() == State::gamePlay; });
    driver.wait(0.1s);
    EXPECT_THAT(driver.sounds(), Contains(shuffle));
    game().report(SUCCESS);
    driver.wait(3s);
    // The first ring was taken from the list by the check above. What is left is the second
    // board's: one where each level has its countdown, none where a single one runs on.
    EXPECT_EQ(std::ranges::count(driver.sounds(), shuffle), GetParam() == Countdown::perLevel ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Countdowns, StartSoundTest,
                         testing::Values(Countdown::perPlay, Countdown::perLevel));

/// Where the letters of the tutorial's first message begin and end, on the stage.
std::pair<double, double> firstMessageSpan(Driver& driver) {
    // Opens the tutorial from the title and gives the message four seconds to come up.
    driver.tap("Instructions");
    driver.wait(4s);
    const std::string first = GameFolder::current().messages().front();
    const auto texts = driver.findAll<Text>();
    const auto message = std::ranges::find_if(texts, [&](const Text* text) { return text->text() == first; });
    // Gives back 0 and 0 when the message is not on the screen, which neither of the two tests
    // that use this can take for a right place.
    if (message == texts.end()) return {};
    // The bounds of the letters and not of the text's box, which may be wider and would hide how
    // the text is aligned.
    const Rect ink = (*message)->textBounds();
    return {(*message)->toStage(ink.origin()).x, (*message)->toStage(ink.at(TOP_RIGHT)).x};
}

TEST_F(FrameworkTest, MessagesStartAtTheLeftOfTheBand) {
    launch();
    EXPECT_NEAR(firstMessageSpan(driver).first, 72, 1);
}

TEST_F(FrameworkTest, CentredMessagesStandInTheMiddleOfTheBand) {
    launch(PLAIN_FLOW, {.centred = true});
    const auto [left, right] = firstMessageSpan(driver);
    // The middle between the two ends has to be the middle of the stage, so the check holds for a
    // message of any length.
    EXPECT_NEAR((left + right) / 2, stageRect().width / 2, 1);
}

// The band would sweep across the play below if it slid away with the screen.
TEST_F(FrameworkTest, TheTutorialLeavesWithoutItsBand) {
    launch();
    driver.tap("Instructions");
    driver.wait(4s);
    const std::string first = GameFolder::current().messages().front();
    ASSERT_TRUE(driver.sees(first));
    const ProbeInstruction& tutorial = *driver.find<ProbeInstruction>();
    driver.tap(Point{32, 48});  // the quit icon
    driver.wait(0.2s);
    // Taken while the screen is on its way down, because the band matters just then.
    EXPECT_GT(tutorial.y(), 0) << "the screen slides away";
    EXPECT_FALSE(driver.sees(first));
    int bands = 0;
    for (const Quad* quad : driver.findAll<Quad>()) {
        // The band has no name to look for, so it is known by its size: as wide as the stage and
        // 96 high, inside the tutorial.
        if (!tutorial.contains(*quad) || quad->size() != Size{stageRect().width, 96}) continue;
        ++bands;
        EXPECT_EQ(quad->parent()->alpha(), 0);
    }
    // Without this count the loop would also pass if no quad had that size.
    EXPECT_EQ(bands, 1);
    driver.waitUntil([] { return probe().state() == State::gamePlay; });
}

// Plays the same two levels with five endings and looks at three moments after the last success:
// at once, after about a second, and on either side of two seconds.
TEST_F(FrameworkTest, TheLastLevelEndsThePlayAsTheFlowSays) {
    struct Case {
        Finish finish;
        int scoreAtOnce, scoreAfterASecond, clockAfterASecond;
        State stateBeforeTwoSeconds;
    };
    // The clock still reads 60 as the last level ends, so a plain bonus pays 60 points and one of
    // 2 points a second pays 120. An ending without a bonus pays nothing.
    const Case cases[] = {
        {{}, 0, 0, 60, State::wait},
        {{.timeBonus = TimeBonus{}, .curtainAfter = 2s}, 0, 60, 60, State::gamePlay},
        // The curtain falls at once, and the seconds left still come as points a second later.
        {{.timeBonus = TimeBonus{}}, 0, 60, 60, State::wait},
        {{.timeBonus = TimeBonus{.pointsAfter = 0s, .labelAfter = 1s, .clock = ClockAfterBonus::emptied},
          .curtainAfter = 2s},
         60,
         60,
         0,
         State::gamePlay},
        {{.timeBonus = TimeBonus{.pointsPerSecond = 2, .pointsAfter = 0s}, .curtainAfter = 1.5s},
         120,
         120,
         60,
         State::wait},
    };
    for (const Case& c : cases) {
        startPlay({.timeLimit = 60,
                   .levels = 2,
                   .pauses = {0s, 0.5s},
                   .levelShown = LevelShown::atOnce,
                   .finish = c.finish});
        game().report(SUCCESS);
        // Past the pause of half a second, so that the second board has started before its success
        // is reported.
        driver.wait(0.6s);
        game().report(SUCCESS);
        driver.step();
        EXPECT_EQ(probe().score(), c.scoreAtOnce);
        driver.wait(1.1s);
        EXPECT_EQ(probe().score(), c.scoreAfterASecond);
        EXPECT_EQ(probe().remainedTime(), c.clockAfterASecond);
        EXPECT_EQ(probe().level(), 2);
        // A second success while the play is finishing starts nothing and pays no second bonus.
        game().report(SUCCESS);
        // Brings the time since the last success to about 1.8 s: a curtain set for 2 s is still
        // up, one set for 1.5 s has fallen. The 0.3 s below takes it past 2 s for all of them.
        driver.wait(0.7s);
        EXPECT_EQ(probe().state(), c.stateBeforeTwoSeconds);
        driver.wait(0.3s);
        EXPECT_NE(probe().state(), State::gamePlay);
        EXPECT_THAT(game().heard(), ElementsAre("prepare 2", "init 2"));
        driver.wait(5s);
        // A play that earned less than the patience score is recorded with that score, as in the
        // first case, which earned nothing.
        EXPECT_EQ(recordedScores().front(), std::max(c.scoreAfterASecond, BaseActivity::PATIENCE_SCORE));
        driver.tap("Home");
        driver.wait(3s);
    }
}

// The seconds that tick away meanwhile show at once; where the flow says so, the new level waits for its
// board, or for the next second.
TEST_F(FrameworkTest, TheDashboardShowsTheNextLevelWhenTheFlowSays) {
    // The two pauses are a second apart and both fall well away from the next tick, so each rule
    // for the level has a moment of its own that cannot be mistaken for another.
    const Pauses later{.prepareAfter = 1.5s, .initAfter = 2.5s};
    const struct {
        const char* what;
        Pauses pauses;
        LevelShown levelShown;
        std::optional<LevelOut> levelOut;
        Seconds shown;
    } CASES[] = {
        {"with the result", later, LevelShown::atOnce, {}, 0s},
        {"with a board dealt after a pause", later, LevelShown::withBoard, {}, 1.5s},
        {"as a board made at once starts",
         {.prepareAfter = 0s, .initAfter = 2.5s},
         LevelShown::withBoard,
         {},
         2.5s},
        {"as the same board starts again",
         {.prepareAfter = std::nullopt, .initAfter = 2.5s},
         LevelShown::withBoard,
         {},
         2.5s},
        {"as a board dealt after a pause starts", later, LevelShown::withStart, {}, 2.5s},
        {"with the countdown's next second", later, LevelShown::withTick, {}, 0s},
        {"with the screen between levels", {}, LevelShown::atOnce, LevelOut{[](int) { return "Done"; }}, 0s},
    };
    for (const auto& [what, pauses, levelShown, levelOut, shown] : CASES) {
        startPlay(
            {.timeLimit = 60, .levels = 3, .pauses = pauses, .levelOut = levelOut, .levelShown = levelShown});
        // Puts the success in the middle of a second, so that the next tick, "TIME  59", falls
        // clearly after it and clearly before the later moments of the table.
        driver.wait(0.5s);
        DashboardWatch watch(driver);
        game().report(SUCCESS);
        driver.wait(3s);
        ASSERT_TRUE(watch.firstShows("LEVEL  2")) << what;
        const bool ticks = levelShown == LevelShown::withTick;
        // For the rule that waits for a tick, the table cannot give the moment, so the time at
        // which the dashboard first shows 59 is taken instead.
        const Seconds due = ticks ? watch.firstShows("TIME  59").value_or(0s) : shown;
        if (ticks) {
            EXPECT_GT(due, 0s) << what;
        }
        // The tolerance is a little more than one frame of a thirtieth of a second.
        EXPECT_NEAR(watch.firstShows("LEVEL  2")->count(), due.count(), 0.04) << what;
        if (shown > 0s && !levelOut) {
            // While the level waits, the clock must not. If 59 was never shown, the fallback
            // compares the moment with itself and fails.
            EXPECT_LT(watch.firstShows("TIME  59").value_or(shown), shown) << what;
        }
        driver.back();
        driver.wait(3s);
    }
}

TEST_F(FrameworkTest, TheSecondsLeftReachTheDashboardOnceBothPointsAndLabelHaveCome) {
    // The points may count before they show: the dashboard waits for the later of points and
    // label, as with 0 s and 1 s, unless the bonus names a moment itself, as the last row does.
    const struct {
        TimeBonus bonus;
        int scoreAtOnce;
        Seconds shown;
    } CASES[] = {
        {{}, 0, 1s},
        {{.pointsAfter = 0s}, 60, 0s},
        // They count at once, and show with their label.
        {{.pointsAfter = 0s, .labelAfter = 1s}, 60, 1s},
        {{.pointsAfter = 0.5s, .labelAfter = 0s}, 0, 0.5s},
        {{.pointsAfter = 0s, .labelAfter = 0.5s, .shownAfter = 1s}, 60, 1s},
    };
    for (const auto& [bonus, scoreAtOnce, shown] : CASES) {
        startPlay({.timeLimit = 60,
                   .levels = 1,
                   .levelShown = LevelShown::atOnce,
                   .finish = {.timeBonus = bonus, .curtainAfter = 2s}});
        DashboardWatch watch(driver);
        // Lets the watch read "SCORE  0" before the success. This frame is also the thirtieth of a
        // second that is added to the expected time below.
        driver.step();
        game().report(SUCCESS);
        driver.step();
        EXPECT_EQ(probe().score(), scoreAtOnce);
        driver.wait(1.5s);
        ASSERT_TRUE(watch.firstShows("SCORE  60")) << shown.count();
        EXPECT_NEAR(watch.firstShows("SCORE  60")->count(), (shown + 1s / 30.0).count(), 0.04);
        // No other reading may come between, so points that already count but have no label yet
        // must not slip onto the dashboard.
        EXPECT_THAT(watch.readsOf("SCORE"), ElementsAre("SCORE  0", "SCORE  60"));
        driver.back();
        driver.wait(3s);
    }
}

TEST_F(FrameworkTest, AnEndedPlayKeepsItsLevelUntilTheDashboardGoesAndAReplayStartsItAfresh) {
    startPlay({.timeLimit = 3, .levels = 3, .pauses = {0s, 0.5s}, .levelShown = LevelShown::atOnce});
    probe().addScore(20);
    game().report(SUCCESS);
    driver.wait(1s);
    DashboardWatch watch(driver);
    // Waits until the game-over screen answers touches, by which time the dashboard has gone.
    driver.waitUntil(
        [this] { return driver.find<BaseGameOver>() && driver.find<BaseGameOver>()->takesTouches(); });
    EXPECT_THAT(watch.readsOf("LEVEL"), ElementsAre("LEVEL  2"));
    EXPECT_TRUE(watch.firstShows("TIME  0"));
    EXPECT_TRUE(watch.reading().empty());
    replay();
    EXPECT_THAT(watch.readsOf("LEVEL"), ElementsAre("LEVEL  2", "LEVEL  1"));
    // The score was 20 and the clock below 3 when the watch began, so these readings can only come
    // from the replay. Equal times mean that all three boxes start afresh in the same frame.
    EXPECT_EQ(watch.firstShows("LEVEL  1"), watch.firstShows("SCORE  0"));
    EXPECT_EQ(watch.firstShows("LEVEL  1"), watch.firstShows("TIME  3"));
}

// The level watch holds a level that falls to its row's rule for a fall, as it holds a rise to the row's own,
// and takes a fall in a game whose row has no such rule for a fault.
TEST_F(FrameworkTest, TheLevelWatchTimesAFallAsItTimesARise) {
    // The row that holds a fall to the start of the next board, which comes 1 s after the failure.
    // One case keeps to it and another breaks it by showing the level at once.
    const LevelMoment withStart{.when = NewLevel::withStart, .after = 1s};
    const struct {
        const char* what;
        std::optional<LevelMoment> fall;
        Shown shown;
        /// Some of the one fault, or empty for none.
        std::string fault;
    } CASES[] = {
        {"shown at once, as its row has it", LevelMoment{.when = NewLevel::atOnce}, Shown::atOnce, ""},
        {"shown as the next board starts, as its row has it", withStart, Shown::later, ""},
        {"shown at once, where its row waits for the board", withStart, Shown::atOnce, "level 1 fell from 3"},
        {"in a game whose row has no rule for it", std::nullopt, Shown::atOnce, "no rule for a fall"},
    };
    for (const auto& [what, fall, shown, fault] : CASES) {
        startPlay({.timeLimit = 60, .pauses = {0s, 1s}, .levelShown = LevelShown::atOnce});
        // Two successes bring the play to level 3, each wait passing the 1 s before the next board
        // starts. The watch is made after that, so that it sees the fall and not the rises.
        for (int level = 2; level <= 3; ++level) {
            game().report(SUCCESS);
            driver.wait(1.5s);
        }
        ASSERT_EQ(probe().level(), 3);
        // The watch is given the row's address, so the row is declared before it and outlives it
        // in each round.
        const LevelShownRow row{.game = "Probe", .when = NewLevel::atOnce, .fall = fall};
        const LevelWatch watch(driver, &row);
        driver.step();
        // The test acts as the game's rules here: it reports the failure, sets the level back to 1
        // and asks for the next board, whose start 1 s later is what the row is measured against.
        game().report(FAIL);
        probe().setLevel(1, shown);
        probe().nextBoard({.prepareAfter = 0s, .initAfter = 1s});
        driver.wait(2s);
        ASSERT_EQ(watch.changes().size(), 1) << what;
        EXPECT_TRUE(watch.changes().front().fell()) << what;
        if (fault.empty()) {
            EXPECT_THAT(watch.faults(), IsEmpty()) << what;
        } else {
            EXPECT_THAT(watch.faults(), ElementsAre(testing::HasSubstr(fault))) << what;
        }
        driver.back();
        driver.wait(3s);
    }
}

// A flow's rule for the new level goes with the moments that it can bring, and with no other.
TEST(LevelRule, GoesWithTheMomentsOfARowThatItCanBring) {
    // Needs no driver, since a flow and a row are compared as plain data. A flow with a screen
    // between levels brings other moments than one without, which is why the table lists several
    // rules both with and without it.
    const LevelOut screen{[](int) { return "Done"; }};
    // NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): a table of cases, in the order it reads
    const struct {
        LevelShown stated;
        bool levelOut;
        NewLevel when;
        bool together;
    } CASES[] = {
        {LevelShown::atOnce, false, NewLevel::atOnce, true},
        {LevelShown::atOnce, true, NewLevel::atOnce, false},
        {LevelShown::withBoard, false, NewLevel::atOnce, false},
        {LevelShown::atOnce, true, NewLevel::withLevelOut, true},
        {LevelShown::atOnce, false, NewLevel::withLevelOut, false},
        {LevelShown::withBoard, false, NewLevel::withBoard, true},
        {LevelShown::atOnce, false, NewLevel::withBoard, true},
        {LevelShown::withStart, false, NewLevel::withBoard, false},
        {LevelShown::withStart, false, NewLevel::withStart, true},
        {LevelShown::withStart, true, NewLevel::withStart, false},
        {LevelShown::withStart, true, NewLevel::afterLevelOut, true},
        {LevelShown::withStart, false, NewLevel::afterLevelOut, false},
        {LevelShown::atOnce, true, NewLevel::afterLevelOut, false},
        {LevelShown::withTick, false, NewLevel::withTick, true},
        {LevelShown::withBoard, false, NewLevel::withTick, false},
        {LevelShown::withBoard, false, NewLevel::later, true},
        {LevelShown::atOnce, false, NewLevel::later, true},
        {LevelShown::withTick, false, NewLevel::later, false},
        {LevelShown::atOnce, false, NewLevel::never, true},
        {LevelShown::withTick, false, NewLevel::never, false},
    };
    // The answer is a reason when the two do not go together and nothing when they do, hence the
    // negation in the check.
    for (const auto& [stated, levelOut, when, together] : CASES) {
        Flow flow{.levelShown = stated};
        if (levelOut) flow.levelOut = screen;
        const std::optional<std::string> apart = whyApart(flow, {.game = "Probe", .when = when});
        EXPECT_EQ(!apart, together) << static_cast<int>(stated) << " with " << static_cast<int>(when) << ": "
                                    << apart.value_or("together");
    }
}

// The clock runs out after 2 s and the success comes half a second later. Where late results are
// heard it brings its 30 points, but in neither case a new level or a new board.
TEST_F(FrameworkTest, ALateResultBringsItsPointsOnlyWhereHeardAndEndsNoLevel) {
    for (const auto& [late, points] : {std::pair{LateResults::points, 30}, {LateResults::ignored, 0}}) {
        startPlay({.timeLimit = 2,
                   .levels = 3,
                   .levelShown = LevelShown::atOnce,
                   .onSuccess = {.points = 30},
                   .lateResults = late});
        driver.wait(2.5s);
        ASSERT_EQ(probe().state(), State::wait);
        game().report(SUCCESS);
        driver.wait(2s);
        EXPECT_EQ(probe().level(), 1);
        EXPECT_THAT(game().heard(), IsEmpty());
        EXPECT_THAT(recordedScores(), testing::Contains(std::max(points, BaseActivity::PATIENCE_SCORE)));
        driver.wait(3s);
        driver.tap("Home");
        driver.wait(3s);
    }
}

TEST_F(FrameworkTest, AFailureThatCostsATrialBringsItsPointsOnlyWhileOneIsLeft) {
    // From 20 points, the first failure costs 5 and the first trial, leaving 15 and a fresh board.
    // The second failure finds no trial left: the play ends and the score stays at 15, not 10.
    startPlay({.trials = 2,
               .pauses = {0s, 0.5s},
               .levelShown = LevelShown::atOnce,
               .onFail = {.points = -5},
               .retry = Retry{.costsTrial = true}});
    probe().addScore(20);
    game().report(FAIL);
    driver.wait(1s);
    EXPECT_EQ(probe().score(), 15);
    EXPECT_EQ(probe().trial(), 2);
    EXPECT_THAT(game().heard(), ElementsAre("prepare 1", "init 1"));
    game().report(FAIL);
    driver.wait(1s);
    EXPECT_EQ(probe().state(), State::wait);
    EXPECT_EQ(probe().score(), 15);
    EXPECT_THAT(game().heard(), IsEmpty());
}

TEST_F(FrameworkTest, ACountdownPerTrialCostsATrialAndStartsTheBoardOver) {
    startPlay(
        {.timeLimit = 5, .countdown = Countdown::perTrial, .trials = 2, .levelShown = LevelShown::atOnce});
    // One second past the limit of 5 s. The second trial has begun by then, and its clock still
    // shows the full 5.
    driver.wait(6s);
    EXPECT_THAT(game().heard(), ElementsAre("prepare 1", "init 1"));
    EXPECT_THAT(driver.texts(), testing::IsSupersetOf({"TRIAL  2 / 2", "TIME  5"}));
    driver.wait(5s);
    EXPECT_EQ(probe().state(), State::wait);
    // The count stays at the last trial after the second timeout and does not run on to 3 of 2.
    EXPECT_TRUE(driver.sees("TRIAL  2 / 2"));
}

TEST_F(FrameworkTest, TheLevelOutScreenLeadsToTheNextLevelOnce) {
    startPlay({.levelOut = LevelOut{[](int level) { return "Done " + std::to_string(level); }},
               .levelShown = LevelShown::atOnce});
    game().report(SUCCESS);
    driver.wait(1s);
    EXPECT_TRUE(driver.sees("Done 1"));
    // Two presses in a row, as on the title. A second one that counted would add a board for level
    // 3 to the log.
    for (int press = 0; press < 2; ++press) driver.tap(Point{640, 540});
    driver.wait(4s);
    EXPECT_THAT(game().heard(), ElementsAre("prepare 2", "init 2"));
}

TEST_F(FrameworkTest, ATutorialGateCountsOnlyWhatItWaitsFor) {
    launch();
    driver.tap("Instructions");
    driver.wait(4s);
    ProbeInstruction& tutorial = *driver.find<ProbeInstruction>();
    ProbeGame& demo = tutorial.demo();
    // One right step of the two needed, one wrong step that does not count, and a failure that
    // deals the board of level 7. The gate stays shut after all three.
    for (const Result step : {SUCCESS, FAIL}) demo.reportStep(step);
    demo.report(FAIL);
    driver.step();
    EXPECT_THAT(demo.heard(), ElementsAre("prepare 1", "prepare 7", "init 7"));
    EXPECT_FALSE(tutorial.nextArrow().visible());

    demo.reportStep(SUCCESS);
    driver.step();
    // Once the gate is open the demo stops taking touches, so the step just reached cannot be
    // undone or played further.
    EXPECT_FALSE(demo.takesTouches());
    driver.tap(tutorial.nextArrow());
    driver.wait(1s);
    EXPECT_TRUE(tutorial.playButton().visible());
    driver.tap(Point{32, 360});
    // The scenes count from 1, as 0 stands for the time before the first message. The previous
    // arrow of the second scene has led back to the first.
    EXPECT_EQ(tutorial.scene(), 1);
    EXPECT_FALSE(tutorial.playButton().visible());
    // What the demo reports stays in the tutorial and earns nothing in the play.
    EXPECT_EQ(probe().score(), 0);
}

TEST_F(FrameworkTest, AScenesOwnPictureLiesUnderTheDemoAndShowsWhileItsSceneLasts) {
    Probe::openingPicture = true;
    launch();
    driver.tap("Instructions");
    driver.step();
    ProbeInstruction& tutorial = *driver.find<ProbeInstruction>();
    ASSERT_EQ(tutorial.scene(), 0);
    const Node& container = tutorial.gameContainer();
    // The first child is drawn first, so the picture lies beneath the demo. It takes no touches,
    // so it cannot catch those meant for the demo.
    const Node& picture = *container.children().front();
    ASSERT_NE(dynamic_cast<const Quad*>(&picture), nullptr) << "behind the demo";
    EXPECT_FALSE(picture.touchable());
    EXPECT_TRUE(picture.visible()) << "as the screen comes in, before the first message";

    driver.wait(4s);
    ProbeGame& demo = tutorial.demo();
    // Two right steps open the first scene's gate, which the tap on the arrow needs.
    for (int i = 0; i < 2; ++i) demo.reportStep(SUCCESS);
    driver.step();
    driver.tap(tutorial.nextArrow());
    driver.step();
    ASSERT_EQ(tutorial.scene(), 2);
    EXPECT_FALSE(picture.visible());
    driver.wait(2s);
    driver.tap(Point{32, 360});  // the previous arrow
    ASSERT_EQ(tutorial.scene(), 1);
    // Leaving the scene hides the picture without removing it, so it can return with its scene.
    EXPECT_TRUE(picture.visible());
}

TEST_F(FrameworkTest, TheGameOverScreenNamesThePlaceAndSendsOnlyPersonalBests) {
    // NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): a table of cases, in the order it reads
    const struct {
        // The plays build on each other, so their order matters. The second 50 ties with the first
        // and is named second, yet is still sent as a best; 20 comes third, and 10 finds three
        // better scores.
        int score;
        const char* message;
        bool sent;
    } PLAYS[] = {
        {50, "Congratulations! You achieved your personal best.", true},
        {50, "You have achieved second place.", true},
        {20, "You have achieved 3rd place.", false},
        {10, "I'm sorry. Next time, try to score third place.", false},
    };
    startPlay();
    for (const auto& [score, message, sent] : PLAYS) {
        // Drops the requests of earlier plays, so that a best sent before is not counted for this
        // one.
        driver.network().requests.clear();
        finishWith(score);
        EXPECT_THAT(driver.texts(), Contains(message));
        const auto isBest = [](const Http::Request& request) {
            return request.url.ends_with("appUpdateScore");
        };
        EXPECT_EQ(std::ranges::any_of(driver.network().requests, isBest), sent) << score;
        replay();
    }
}

TEST_F(FrameworkTest, WithoutAReferenceTheGraphTakesTheFullScoreForItsMean) {
    startPlay();
    // Half the full score, rounded up: 101 would give 101 - 50 = 51. With the full score as the
    // mean, this shows as 84 on the graph.
    finishWith(probe().fullscore() - probe().fullscore() / 2);
    EXPECT_THAT(driver.texts(), Contains("84"));
}

TEST(ScoreGraph, SpacesTheLineAsEachLanguageWritesIt) {
    const struct {
        const char* language;
        const char* play;
        std::vector<std::string> words;
        // One flag for each joint between neighbouring pieces, four for the five pieces of the
        // line.
        std::vector<bool> spaced;
    } LINES[] = {
        {"en-US", "Play", {"Current score", "is the top", "%."}, {true, true, true, false}},
        {"ko-KR", "시작", {"현재 점수", "는 상위", "%입니다."}, {true, false, true, false}},
    };
    for (const auto& [language, play, words, spaced] : LINES) {
        // The language is fixed when the driver is made, so each language gets a driver of its own
        // instead of the fixture's.
        Driver driver{{.signedIn = true, .lang = language, .registry = probes()}};
        driver.launch(gameClassNames().front());
        driver.tap(play);
        driver.waitUntil([] { return probe().state() == State::gamePlay; });
        const int score = probe().fullscore() - probe().fullscore() / 2;
        probe().addScore(score);
        probe().showGameOver();
        driver.wait(5s);

        std::vector<const Text*> pieces;
        // A std::function, because the lambda has to call itself. It visits the children in order,
        // so the pieces come out in the order in which the graph added them.
        const std::function<void(const Node&)> gather = [&](const Node& node) {
            if (const auto* text = dynamic_cast<const Text*>(&node)) pieces.push_back(text);
            for (const auto& child : node.children()) gather(*child);
        };
        gather(*driver.find<ActivityScoreGraph>());
        const std::vector<std::string> line{words[0], std::to_string(score), words[1], "84", words[2]};
        // Stops here if the count is wrong, since the loop below reaches for the piece after each
        // joint.
        ASSERT_EQ(pieces.size(), line.size()) << language;
        for (std::size_t joint = 0; joint < spaced.size(); ++joint) {
            EXPECT_EQ(pieces[joint]->text(), line[joint]) << language;
            const double gap = pieces[joint + 1]->stageBounds().x - pieces[joint]->stageBounds().right();
            if (spaced[joint]) {
                // A gap of 3 to 12 units passes for a space between words; where the language
                // writes none, the pieces must touch.
                EXPECT_THAT(gap, testing::AllOf(testing::Gt(3), testing::Lt(12)))
                    << language << ": " << line[joint] << " | " << line[joint + 1];
            } else {
                EXPECT_NEAR(gap, 0, 0.5) << language << ": " << line[joint] << " | " << line[joint + 1];
            }
        }
    }
}

TEST_F(FrameworkTest, TheTrendArrowShowsFromFivePlaysAndFollowsTheirSlope) {
    const auto arrowOf = [](const std::vector<int>& scores) {
        const auto chart = engine().stage().add<ActivityRegression>(SceneManager::instance().assetManager(),
                                                                    Size{728, 320}, "Progress", "");
        chart->plot(scores);
        // The arrow is the chart's last child when there is one. With too few plays the last child
        // is something else, and the cast gives null.
        return std::dynamic_pointer_cast<Image>(chart->children().back());
    };
    EXPECT_EQ(arrowOf({10, 50, 90, 100}), nullptr);
    EXPECT_EQ(arrowOf({40, 40, 40, 40, 40})->rotation(), 0);
    // Rising scores turn the arrow to a negative angle and falling ones to a positive one, because
    // y grows downwards on the stage.
    EXPECT_NEAR(arrowOf({10, 20, 30, 40, 50, 60, 70, 80, 90, 100})->rotation(), -0.32, 0.05);
    EXPECT_GT(arrowOf({100, 100, 50, 10, 10})->rotation(), 0.5);
}

TEST_F(FrameworkTest, TheProgressChartKeepsItsDotsInsideAndSaysWhatComesWhileEmpty) {
    const auto hintIn = [](const Node& chart) -> const Text* {
        for (const auto& part : chart.children()) {
            const auto* text = dynamic_cast<const Text*>(part.get());
            if (text && text->text() == "Hint") return text;
        }
        return nullptr;
    };
    // The chart's heights on the lowest and the tallest screen.
    for (const double height : {320.0, 440.0}) {
        const auto chart = engine().stage().add<ActivityRegression>(SceneManager::instance().assetManager(),
                                                                    Size{728, height}, "Progress", "Hint");
        // Both ends of the range occur in these scores, so the dots show how much of the area the
        // chart uses.
        chart->plot({100, 10, 100});
        const auto& parts = chart->children();
        // The parts are found by their place among the children: the caption at 1, the area at 2,
        // the dots at 3. Adding a child ahead of them in the chart shifts these numbers.
        const Rect caption = parts.at(1)->bounds();
        const Rect area = parts.at(2)->bounds();
        const Rect dots = parts.at(3)->bounds();
        EXPECT_GE(dots.y, area.y) << height;
        EXPECT_GT(dots.y, caption.bottom()) << height;
        EXPECT_LE(dots.bottom(), area.bottom()) << height;
        EXPECT_GT(dots.height, area.height * 0.8) << height << ": the values span the chart";
        EXPECT_EQ(hintIn(*chart), nullptr) << height;
    }
    const auto empty = engine().stage().add<ActivityRegression>(SceneManager::instance().assetManager(),
                                                                Size{728, 320}, "Progress", "Hint");
    empty->plot({});
    ASSERT_NE(hintIn(*empty), nullptr);
    EXPECT_TRUE(empty->children().at(2)->bounds().contains(hintIn(*empty)->bounds()));
}

TEST_F(FrameworkTest, OnlyTheLatestPlayOfASoundIsStoppedOrAnnounced) {
    launch();
    std::vector<std::string> ended;
    probe().listen(soundManager(), SOUND_COMPLETE, [&](const std::string& key) { ended.push_back(key); });
    // The second success replaces the first as the latest play of its key, and the last key has no
    // sound bound to it. Four calls therefore give three sounds.
    for (const auto key : {SOUND_SUCCESS, SOUND_SUCCESS, SOUND_WRONG, std::string_view("unbound")})
        playSound(key);
    stopSound(SOUND_WRONG);
    driver.wait(10s);
    EXPECT_EQ(driver.sounds().size(), 3);
    // One ending is announced: that of the later success. The earlier one has been replaced and
    // the wrong sound was stopped.
    EXPECT_THAT(ended, ElementsAre(SOUND_SUCCESS));
}

TEST_F(FrameworkTest, ADraggedPieceSnapsOrGoesBack) {
    Node& piece = *engine().stage().add<Quad>({.at = {100, 100}}, Size{50, 50});
    makeDraggable(piece, {.onDrop = [&] {
                      // The piece is taken at its middle, 25 units in from its left side. A drop
                      // at 510 leaves its x at 485, so it goes back; a drop at 540 leaves it at
                      // 515, past 500, so it snaps to (600, 0).
                      return piece.x() > 500 ? std::optional(Point{600, 0}) : std::nullopt;
                  }});
    // The drop that fails comes first, because the second drag starts at the same point and needs
    // the piece back in its old place.
    for (const auto& [x, rest] : {std::pair{510, Point{100, 100}}, {540, Point{600, 0}}}) {
        driver.drag(0.2s, {{125, 125}, {x, 300}});
        driver.wait(0.3s);
        EXPECT_EQ(piece.position(), rest);
    }
}

// The framework learns the language and the sound switches from the host alone: in an application that runs
// in English with every sound on, a host that lends Korean and only music has the play in Korean and silent
// but for its music, while the application's own texts stay English.
TEST(LentHost, ItsLanguageAndSoundSwitchesAreTheFrameworks) {
    // The wishes are set before the driver starts, so the language is already Korean when the
    // game's folder and texts are read.
    LentHost& lent = LentHost::instance();
    lent.lang = "ko-KR";
    lent.switchedOff = {SoundType::effect, SoundType::voice};
    ActivityRegistry lending = probes();
    for (auto& [name, factory] : lending) {
        factory = [](GameData data, ActivityHost& host) -> Ptr<BaseActivity> {
            // The lent host is put in front of the application's own, so the activity meets its
            // language and switches first.
            return make<Probe>(std::move(data), LentHost::instance().before(host));
        };
    }
    Driver driver({.signedIn = true, .registry = lending});
    driver.launch(gameClassNames().front());

    EXPECT_EQ(language(), "ko-KR");
    EXPECT_TRUE(isKorean());
    const XmlNode instruction = localizedChild(dataXML(), "instruction");
    // Texts, voice keys and names are each checked, as each is looked up in its own way and could
    // fall back to English by itself.
    EXPECT_EQ(instruction.attribute("language"), "ko-KR");
    EXPECT_EQ(GameFolder::current().messages().front(), instruction.text("message"));
    EXPECT_TRUE(GameFolder::current().voiceKey(1).ends_with("_kr"));
    const XmlNode names = localizedChild(dataXML().child("activity"), "locale");
    EXPECT_EQ(names.attribute("language"), "ko-KR");
    EXPECT_TRUE(driver.sees(names.attribute("nickname")));
    // The button belongs to the application, so its English text shows that the lent language has
    // not spread beyond the framework.
    EXPECT_TRUE(driver.sees("Instructions"));

    for (const auto& [type, heard] :
         {std::pair{SoundType::effect, false}, {SoundType::music, true}, {SoundType::voice, false}}) {
        driver.sounds();
        // The same key is played as each of the three types, so nothing but the type's switch can
        // decide whether it is heard.
        playSound(SOUND_SUCCESS, {.type = type});
        driver.step();
        EXPECT_EQ(driver.sounds().size(), heard ? 1 : 0) << static_cast<int>(type);
    }
}

// A game that speaks its tutorial speaks it in the language of the texts on the screen.
TEST(TutorialVoice, FollowsTheLanguageOfTheTexts) {
    constexpr std::string_view SPEAKING_GAME = "BunnyHop";
    const std::vector<std::string> games = gameClassNames();
    // A build may hold just some of the games. Without this one there is nothing to listen to, and
    // the test is skipped instead of failing.
    if (std::ranges::find(games, SPEAKING_GAME) == games.end()) GTEST_SKIP();
    for (const auto& [lang, button, voice] :
         {std::tuple{"en-US", "Instructions", "voice_1_en"}, {"ko-KR", "도움말", "voice_1_kr"}}) {
        // The driver is given this game directly and with its real activity, not the probe, since
        // the voice belongs to the game's own tutorial.
        Driver driver({.game = std::string(SPEAKING_GAME), .lang = lang});
        driver.tap(button);
        driver.wait(4s);
        EXPECT_THAT(driver.sounds(), Contains(voice)) << lang;
    }
}

}  // namespace
}  // namespace velko
