#include "TestSeed.h"
#include "activity/GameFixture.h"
#include "app/ResourceManager.h"
#include "app/SceneManager.h"
#include "app/view/base/BaseGameOver.h"

// What must hold for every game. A new game joins these tests by existing.

namespace velko {
namespace {

using State = BaseActivity::State;

class EveryGame : public testing::TestWithParam<std::string> {
protected:
    static void expectStars(ScriptedPlayer& player) {
        player.playToTheEnd();
        const BaseActivity& activity = runningActivity();
        EXPECT_GE(ResourceManager::getInstance().getStar(activity.gameData().gameNo, activity.score()),
                  player.starsExpected())
            << "score " << activity.score() << " of " << activity.fullscore();
        EXPECT_EQ(recordedScores().front(), activity.score());
    }

    /// Lets a play go on for at most `time`. One that has no end of its own by then is ended where it stands.
    static void letEnd(Driver& driver, Seconds time, const Action& meanwhile) {
        BaseActivity& activity = runningActivity();
        const Seconds end = engineTime() + time;
        while (activity.state() != State::gameOver) {
            if (engineTime() >= end) activity.showGameOver();
            meanwhile();
        }
        driver.waitUntil([&] { return driver.find<BaseGameOver>()->takesTouches(); });
    }
};

TEST_P(EveryGame, IsLearntAndPlayedWellByTouchesAlone) {
    Driver driver({.game = GetParam(), .seed = seed()});
    const auto player = ScriptedPlayer::forRunningGame(driver);
    player->takeTutorial();
    EXPECT_EQ(runningActivity().score(), 0) << "the demo must not score";
    expectStars(*player);
    EXPECT_EQ(recordedScores().size(), 1);
}

TEST_P(EveryGame, IsPlayedWellInAReplayOnATallKoreanScreen) {
    Driver driver({.game = GetParam(), .seed = seed() + 1, .size = {1280, 960}, .lang = "ko-KR"});
    EXPECT_EQ(localizedChild(dataXML(), "instruction").attribute("language"), "ko-KR");
    EXPECT_EQ(localizedChild(dataXML().child("activity"), "locale").attribute("language"), "ko-KR");
    ScriptedPlayer::forRunningGame(driver)->takeTutorial();
    ScriptedPlayer::forRunningGame(driver)->playFor(6.5s);
    {
        // Until the dashboard goes, it keeps the level that the play ended on.
        const DashboardWatch watch(driver);
        letEnd(driver, 0s, [&] { driver.step(); });
        const std::string level = ResourceManager::getInstance().textSet("activity")["dashboard"][0].text();
        EXPECT_LE(watch.readsOf(level).size(), 1u) << testing::PrintToString(watch.readsOf(level));
    }
    expectStars(*ScriptedPlayer::forRunningGame(driver));
    EXPECT_EQ(recordedScores().size(), 2);
}

TEST_P(EveryGame, SurvivesRandomTouchesAndRecordsEachFinishedPlayOnce) {
    Driver driver({.game = GetParam(), .seed = seed() + 2});
    const int gameNo = runningActivity().gameData().gameNo;
    const auto player = ScriptedPlayer::forRunningGame(driver);
    const auto monkey = [&] { driver.monkey(0.2s); };

    player->takeTutorial(2);
    for (int round = 0; round < 60 && runningActivity().state() == State::instruction; ++round) monkey();
    if (runningActivity().state() == State::instruction && driver.find<BaseInstruction>()->takesTouches()) {
        driver.tap(Point{32, 48});  // the quit icon
    }
    driver.waitUntil([] { return runningActivity().state() == State::gamePlay; });
    letEnd(driver, 200s, monkey);
    EXPECT_EQ(recordedScores().size(), 1);

    player->startPlay();
    EXPECT_EQ(runningActivity().score(), 0);
    letEnd(driver, 200s, [&] { driver.step(); });
    EXPECT_EQ(recordedScores().size(), 2);

    player->startPlay();
    const Seconds leave = engineTime() + Seconds(Random(seed()).uniform(0, 20));
    while (engineTime() < leave && runningActivity().state() != State::gameOver) monkey();
    const bool finished = runningActivity().state() == State::gameOver;
    driver.back();
    driver.wait(10s);
    EXPECT_EQ(SceneManager::instance().activity(), nullptr);
    EXPECT_EQ(recordedScores(gameNo).size(), finished ? 3 : 2);
}

INSTANTIATE_TEST_SUITE_P(, EveryGame, testing::ValuesIn(gameClassNames()),
                         [](const auto& game) { return game.param; });

}  // namespace
}  // namespace velko
