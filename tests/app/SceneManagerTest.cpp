/*
 * Drives the scene manager through simulated time, taps and keys, and checks which screens, pages,
 * dialogs and sounds result. The tests open things through `scene()`, let frames pass with `step`
 * or `wait`, then look through the driver at what a user would find. Several first prove that the
 * opposite state can occur, so that a later "nothing happened" means something. Games are idle
 * ones, which `finishPlay` brings to their end.
 */
#include <set>

#include "app/CoreFixture.h"
#include "app/view/menu/AllGames.h"
#include "app/view/menu/Decision.h"
#include "app/view/menu/HomeScene.h"
#include "app/view/menu/Loading.h"
#include "app/view/menu/Preloader.h"
#include "app/view/menu/Warning.h"
#include "app/view/setting/SettingsPage.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using SceneManagerTest = CoreFixture;

TEST_F(SceneManagerTest, TheProgressScreenShowsBetweenTwoWaitsOfASecond) {
    Driver driver(options({}));
    // Neither the back key here nor the deactivation below may shift the timing: the screen is
    // absent at 0.9 s, present at 2.0 s and gone by 2.2 s.
    driver.back();
    driver.wait(0.9s);
    EXPECT_FALSE(driver.find<Preloader>());
    driver.wait(0.2s);
    engine().emit(DEACTIVATE);
    driver.wait(0.9s);
    EXPECT_TRUE(driver.find<Preloader>());
    driver.wait(0.2s);
    EXPECT_FALSE(driver.find<Preloader>());
}

TEST_F(SceneManagerTest, NothingRedrawsUnderAStillScreen) {
    Driver driver(options());
    scene().forceReset();
    scene().showScreen(make<Quad>(engine().stageSize()));
    // Gives whatever the change of screen set moving time to settle before the revision is noted.
    driver.wait(2s);
    const auto revision = engine().stage().revision();
    driver.wait(2s);
    EXPECT_EQ(engine().stage().revision(), revision);
}

TEST_F(SceneManagerTest, NothingRedrawsUnderAStillPageThatCoversTheHome) {
    Driver driver(options());
    const auto revisionsOver = [&](Seconds time) {
        const auto revision = engine().stage().revision();
        driver.wait(time);
        return engine().stage().revision() - revision;
    };
    // The home redraws by itself. Without this check, the zero expected under the pages would
    // prove nothing.
    ASSERT_GT(revisionsOver(1s), 0u);
    scene().showSettingPage();
    scene().showAllGames();
    driver.wait(1s);
    EXPECT_EQ(revisionsOver(2s), 0u);

    // Each page that closes shows what lies beneath it again, down to the home.
    driver.find<AllGames>()->removeFromParent();
    driver.step();
    // The settings page still covers the home, so closing the upper page alone must not bring it
    // back.
    EXPECT_FALSE(driver.find<HomeScene>());
    driver.find<SettingsPage>()->removeFromParent();
    driver.step();
    EXPECT_TRUE(driver.find<HomeScene>());
    scene().showParentGate();
    driver.step();
    EXPECT_TRUE(driver.find<HomeScene>()) << "the gate only veils the home";
}

TEST_F(SceneManagerTest, AnUnusableGameLeavesTheScreenAsItWas) {
    Driver driver(options());
    const auto screen = make<Quad>(engine().stageSize());
    scene().showScreen(screen);
    // A refused launch must return false and leave the old screen on show and open to touches. The
    // launch of `idle` below shows that a successful one does hide it.
    for (const int gameNo : {int(unregistered), int(unreadable), 77}) {
        EXPECT_FALSE(scene().launchActivity({gameNo}));
        driver.step();
        EXPECT_TRUE(screen->takesTouches());
    }
    EXPECT_TRUE(scene().launchActivity({idle}));
    EXPECT_FALSE(screen->showing());
    driver.back();
    EXPECT_TRUE(screen->takesTouches());
}

TEST_F(SceneManagerTest, AProgrammePlayCountsForItsWorkdayAndHandsItsEndOver) {
    Driver driver(options());
    std::vector<PlayRecord> scored;
    int completions = 0;
    scene().launchActivity({.gameNo = idle,
                            .mode = GameMode::challenge,
                            .calendarDate = "20260227",
                            .index = 2,
                            .onScore = [&](const PlayRecord& record) { scored.push_back(record); },
                            .onComplete = [&] { ++completions; }});
    driver.wait(1.1s);
    finishPlay(driver, 120);
    // Stops the test here if nothing was scored, since the next lines read the first record.
    ASSERT_EQ(scored.size(), 1u);
    // The record carries the date and index given at launch, not the day on which the test runs.
    EXPECT_EQ(scored[0].calendarDate, "20260227");
    EXPECT_EQ(scored[0].index, 2);

    // A second completion and the back key must add nothing: the caller is told once, and the game
    // stays on stage for the caller to replace.
    scene().activity()->emit(ACTIVITY_COMPLETE);
    scene().activity()->emit(ACTIVITY_COMPLETE);
    driver.back();
    EXPECT_EQ(completions, 1);
    EXPECT_NE(scene().activity(), nullptr);
}

// A child at a touch screen or with a plain mouse had no way off a title but the Escape key.
TEST_F(SceneManagerTest, TheBackControlDoesAsTheBackKeyDoesOverAGame) {
    Driver driver(options());
    const Button& control = scene().backControl();
    EXPECT_FALSE(control.showing());
    scene().launchActivity({.gameNo = idle});
    driver.wait(1.1s);
    ASSERT_TRUE(control.showing()) << "on the title";
    EXPECT_LE(control.stageBounds().right(), 128) << "in the corner that the dashboard leaves free";
    EXPECT_LE(control.stageBounds().bottom(), 64);
    driver.tap(control);
    driver.wait(1s);
    EXPECT_EQ(scene().activity(), nullptr);
    EXPECT_EQ(records().Get_Daily_Recordset(getDateString(today())).size(), 0u) << "nothing recorded";
    EXPECT_FALSE(control.showing());

    // Once the play has ended and the balloons rise, it rests with the back key.
    scene().launchActivity({.gameNo = idle, .onComplete = [] {}});
    driver.wait(1.1s);
    finishPlay(driver, 120);
    EXPECT_TRUE(control.showing()) << "on the game-over screen";
    // Because this launch has an `onComplete`, the game stays after its end, so the control has to
    // hide while an activity is still there.
    scene().activity()->emit(ACTIVITY_COMPLETE);
    driver.step();
    EXPECT_FALSE(control.showing());
    EXPECT_NE(scene().activity(), nullptr);
}

TEST_F(SceneManagerTest, TheMusicMovesOnAtEachStopAndKeepsOutOfGames) {
    Driver driver(options());
    scene().activate();
    // Takes the first track. Later calls are expected to report just the sounds begun since the
    // one before, which is why the loop below can append them.
    std::vector<std::string> tracks = driver.sounds();
    driver.launch("Idle");
    // Coming back to the application in the middle of a game must not start the music again.
    engine().emit(DEACTIVATE);
    engine().emit(ACTIVATE);
    EXPECT_THAT(driver.sounds(), IsEmpty());

    driver.back();
    const std::size_t count = scene().assetManager().soundNames("bgm_").size();
    // Stops at one track more than there are: with 4 tracks, the first four must differ and the
    // fifth must equal the first.
    driver.waitUntil(
        [&] {
            for (const std::string& name : driver.sounds()) tracks.push_back(name);
            return tracks.size() > count;
        },
        30min);
    EXPECT_THAT(tracks, testing::Each(StartsWith("bgm_")));
    EXPECT_EQ(std::set(tracks.begin(), tracks.end()).size(), count);
    EXPECT_EQ(tracks.back(), tracks.front());
}

TEST_F(SceneManagerTest, DialogsAreModalAndAnswerOnceTheyAreGone) {
    Driver driver(options());
    std::vector<std::string> answers;
    const auto note = [&](const std::string& answer) {
        // The dialog must be gone before its listener runs, so that a listener can open the next
        // one. `answer` is captured by value because the parameter refers to a temporary string.
        return [&, answer] { answers.push_back(driver.find<Decision>() ? "too early" : answer); };
    };
    // Attached once, yet they must serve both questions asked below.
    scene().listen(scene().decision(), RESPONSE_OK, note("ok"));
    scene().listen(scene().decision(), RESPONSE_CANCEL, note("cancel"));

    scene().showDecision("Sure?", "Question");
    scene().showLoading();
    // The loading screen lies over the question, so its button cannot be reached.
    EXPECT_THROW(driver.tap("Cancel"), DriveError);
    scene().showWarning("First", "Notice");
    scene().showWarning("Second", "Notice");
    scene().closeLoading();
    EXPECT_TRUE(driver.sees("Second"));
    // One tap is enough after two warnings, since the second took the place of the first. The
    // question beneath must not take this tap as an answer.
    driver.tap(Point{449, 461});
    EXPECT_FALSE(driver.find<Warning>() || driver.find<Loading>());

    driver.tap("Cancel");
    scene().showDecision("Really?", "Question");
    driver.tap("OK");
    EXPECT_THAT(answers, ElementsAre("cancel", "ok"));
}

TEST_F(SceneManagerTest, APageClosesTheWebViewButItsOwnAddressDoesNot) {
    Driver driver(options());
    // The address has "close" inside a parameter's value. Searching the whole address for that
    // word would shut the view on its own page; the bare `?close` further down is what shuts it.
    const std::string page = "https://example.org/views/cognara.html?email=close%40home.org";
    scene().showWebView(page);
    driver.webView().navigate(page);
    driver.webView().navigate("https://example.org/more.html");
    EXPECT_EQ(driver.webView().url(), "https://example.org/more.html");
    driver.webView().navigate("https://example.org/more.html?close");
    EXPECT_FALSE(driver.webView().isOpen());
}

}  // namespace
}  // namespace velko
