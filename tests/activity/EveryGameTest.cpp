#include <algorithm>
#include <set>
#include <string_view>

#include "TestSeed.h"
#include "activity/GameFixture.h"
#include "activity/LayoutWatch.h"
#include "app/ResourceManager.h"
#include "app/SceneManager.h"
#include "app/view/base/BaseGameOver.h"

// What must hold for every game. A new game joins these tests by existing.

namespace velko {
namespace {

using State = BaseActivity::State;

constexpr int BOTH = 0;

/// A game whose pieces the layout watch still catches, until they are mended.
struct KnownFault {
    std::string_view game;
    /// As the watch names it, before where it lies: "Block/Image".
    std::string_view piece;
    /// 720, 960 or `BOTH`.
    int height;
};

/// With the usual seed, an entry that no longer catches anything fails too, so that the list shrinks as the
/// games are mended.
constexpr KnownFault STILL_CAUGHT[] = {
    {"BonteWinter", "PlayGround/Image", BOTH},
    {"Darud", "Fruit", BOTH},
    {"DonutSlamDunk", "Game/Image", BOTH},
    {"EyeSpy", "ItemBlock/Image", BOTH},
    {"FeedingBee", "Bee", BOTH},
    {"FluffyCuddlies", "Fruit", BOTH},
    {"FluffyCuddlies", "touch", 720},
    {"FoodTruck", "PlayGround/Image", BOTH},
    {"LastEgg", "CoopLane/Clip", BOTH},
    {"LastEgg", "CoopLane/Image", BOTH},
    {"PictureBlock", "Block/Image", BOTH},
    {"RazavadaVudav", "StationView/Image", BOTH},
    {"Verurire", "PlayGround/Image", 720},
    {"WhoseShadow", "Game/Image", BOTH},
    {"ZaviDarid", "Faucet/Image", BOTH},
    {"ZaviDarid", "Game/Image", BOTH},
    {"ZaviDarid", "Pipework/Shape", BOTH},
    {"ZaviDarid", "touch", BOTH},
    {"ZidozAduDavire", "Bridge/Image", BOTH},
    {"ZiradUvEzuzado", "Holder/Image", BOTH},
    {"ZizAvida", "BallBox/Image", 720},
    {"ZizAvida", "LetterBall/Image", BOTH},
    {"ZizAvida2", "LetterBall/Image", BOTH},
    {"ZuruzUduvazudiv", "Game/Image", BOTH},
};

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

    /// That nothing a player must see or touch lay under the dashboard or off the stage, but for the pieces
    /// still known.
    static void expectClearLayout(const LayoutWatch& watch) {
        const std::string_view game = GetParam();
        const int height = static_cast<int>(stageRect().height);
        std::vector<std::string_view> known;
        for (const KnownFault& fault : STILL_CAUGHT) {
            if (fault.game == game && (fault.height == BOTH || fault.height == height))
                known.push_back(fault.piece);
        }
        const auto isOf = [](std::string_view kind, std::string_view piece) {
            return kind.starts_with(piece) && kind.substr(piece.size()).starts_with(" ");
        };
        std::set<std::string_view> caught;
        const std::vector<std::string> kinds = watch.kinds();
        const std::vector<std::string> faults = watch.faults();
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            const auto piece =
                std::ranges::find_if(known, [&](std::string_view piece) { return isOf(kinds[i], piece); });
            if (piece != known.end()) caught.insert(*piece);
            EXPECT_NE(piece, known.end()) << "at " << height << " high: " << faults[i];
        }
        if (seed() != 1) return;
        for (const std::string_view piece : known) {
            EXPECT_TRUE(caught.contains(piece)) << "no longer caught at " << height << " high: " << piece;
        }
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
    const LayoutWatch watch(driver);
    const auto player = ScriptedPlayer::forRunningGame(driver);
    player->takeTutorial();
    EXPECT_EQ(runningActivity().score(), 0) << "the demo must not score";
    expectStars(*player);
    EXPECT_EQ(recordedScores().size(), 1);
    expectClearLayout(watch);
}

TEST_P(EveryGame, IsPlayedWellInAReplayOnATallKoreanScreen) {
    Driver driver({.game = GetParam(), .seed = seed() + 1, .size = {1280, 960}, .lang = "ko-KR"});
    const LayoutWatch watch(driver);
    EXPECT_EQ(localizedChild(dataXML(), "instruction").attribute("language"), "ko-KR");
    EXPECT_EQ(localizedChild(dataXML().child("activity"), "locale").attribute("language"), "ko-KR");
    ScriptedPlayer::forRunningGame(driver)->takeTutorial();
    ScriptedPlayer::forRunningGame(driver)->playFor(6.5s);
    letEnd(driver, 0s, [&] { driver.step(); });
    expectStars(*ScriptedPlayer::forRunningGame(driver));
    EXPECT_EQ(recordedScores().size(), 2);
    expectClearLayout(watch);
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
