#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <string_view>

#include "TestSeed.h"
#include "activity/GameFixture.h"
#include "activity/LayoutWatch.h"
#include "activity/LevelWatch.h"
#include "app/ResourceManager.h"
#include "app/SceneManager.h"
#include "app/view/base/BaseGameOver.h"
#include "app/view/base/GameFolder.h"
#include "engine/input/Touch.h"
#include "engine/ui/Button.h"

// What must hold for every game. A new game joins these tests by existing.

namespace velko {
namespace {

using State = BaseActivity::State;

/// Hears the results of the running game and the right, wrong, success and fail sounds of a play, each with
/// when it came, to tell a result whose sound rang twice: once from the game and once from its main class,
/// say.
class ResultSounds {
public:
    /// A game sounds a result with it, or while it shows the answer, which comes well within this before it,
    /// and with no touch between.
    static constexpr Seconds LEAD = 0.75s;
    /// A main class sounds one within a frame or so of hearing it.
    static constexpr Seconds LAG = 0.1s;

    /// Leaves out the sound of a key that the game's rules ring more than once for one result.
    ResultSounds(Driver& driver, std::string_view ringsAgain) : _driver(driver) {
        for (const XmlNode& binding : dataXML().children("sound")) {
            const std::string key = binding.attribute("type");
            if (key == ringsAgain) continue;
            if (key == SOUND_CORRECT || key == SOUND_WRONG || key == SOUND_SUCCESS || key == SOUND_FAIL) {
                _names.insert(binding.attribute("id"));
            }
        }
        BaseActivity& activity = runningActivity();
        _heard.listen(activity.game(), LEVEL_COMPLETE, [this] { _results.push_back(engineTime()); });
        _heard.listen(activity.game(), UPDATE_SCORE, [this] { _results.push_back(engineTime()); });
        _heard.listen(activity, TOUCH_BEGAN, [this] { _touches.push_back(engineTime()); });
        driver.sounds();
        driver.aroundFrame = [this](const Action& logic) {
            logic();
            // The game-over screen's own fanfare is no result's.
            const bool over = runningActivity().state() == State::gameOver;
            for (std::string& name : _driver.sounds()) {
                if (!over && _names.contains(name)) _plays.emplace_back(engineTime(), std::move(name));
            }
        };
    }
    ResultSounds(const ResultSounds&) = delete;
    ResultSounds& operator=(const ResultSounds&) = delete;
    ~ResultSounds() { _driver.aroundFrame = nullptr; }

    int results() const { return static_cast<int>(_results.size()); }

    /// The plays, as "name at seconds", that came with a result, or just before it, which had already rung
    /// that sound. Each result may ring each sound once.
    std::vector<std::string> doubled() const {
        std::vector<std::string> found;
        std::map<std::string, std::vector<bool>> rung;
        for (const auto& [at, name] : _plays) {
            std::vector<bool>& taken = rung.try_emplace(name, _results.size(), false).first->second;
            bool near = false;
            bool matched = false;
            for (std::size_t i = 0; i < _results.size() && !matched; ++i) {
                if (!belong(at, _results[i])) continue;
                near = true;
                if (taken[i]) continue;
                taken[i] = true;
                matched = true;
            }
            if (near && !matched) found.push_back(name + " at " + std::to_string(at.count()) + " s");
        }
        return found;
    }

private:
    bool belong(Seconds play, Seconds result) const {
        if (result < play - LAG || result > play + LEAD) return false;
        // A touch in between makes the play the answer to another step.
        return std::ranges::none_of(_touches, [&](Seconds touch) { return touch > play && touch <= result; });
    }

    Driver& _driver;
    std::set<std::string> _names;
    Scope _heard;
    std::vector<Seconds> _results;
    std::vector<Seconds> _touches;
    std::vector<std::pair<Seconds, std::string>> _plays;
};

/// Where a game's rules ring a sound more than once for one result: each fruit of a chain as it goes, the
/// last cut of a layout and then the layout cleared, a wrong drop from the board and from the main class.
const std::map<std::string, std::string_view, std::less<>> RINGS_AGAIN{
    {"ButtonsScissors", SOUND_CORRECT}, {"FluffyCuddlies", SOUND_CORRECT}, {"MyShadow", SOUND_WRONG}};

/// Both heights of the two full plays.
constexpr int BOTH = 0;

/// What the layout watch still catches in a game's play: the kind of fault, at one height or both, and what a
/// child sees there. Each comes off as it is mended; an entry that no longer catches fails.
struct KnownFault {
    std::string_view game;
    std::string_view kind;
    int height;
    std::string_view shows;
};

const KnownFault STILL_CAUGHT[] = {
    {"Darud", "Fruit under the centre box", 720, "116 x 128 at (626, 37) from 107.2 s"},
    {"TileMaster", "Parasol/Image beyond the bottom edge", 720, "61 x 52 at (764, 699) from 38.2 s"},
    {"ZaviDarid", "Faucet/Image under the centre box", 720, "69 x 64 at (460, 0) from 26.5 s"},
    {"ZaviDarid", "Faucet/Image under the left box", 720, "69 x 64 at (301, 0) from 32.3 s"},
    {"ZoruRizu", "PlayGround/Image under the back control", BOTH, "74 x 61 at (0, 0) from 25.5 s"},
    {"ZoruRizu", "PlayGround/Image under the centre box", BOTH, "44 x 61 at (507, 0) from 25.5 s"},
    {"ZoruRizu", "PlayGround/Image under the left box", BOTH, "44 x 61 at (123, 0) from 25.5 s"},
    {"ZoruRizu", "PlayGround/Image under the right box", BOTH, "44 x 46 at (1147, 0) from 20.3 s"},
};

/// What the watch catches that is meant so, with why.
const KnownFault CAUGHT_AS_MEANT[] = {
    {"DozuRerizi", "Game/Image beyond the bottom edge", 720,
     "the column of water plants from the top edge down to the bottom, scenery: 109 "
     "x 199 at (249, 569) from 11.7 s"},
    {"DozuRerizi", "Game/Image beyond the top edge", BOTH,
     "the column of water plants from the top edge down to the bottom, scenery: 109 "
     "x 199 at (249, -103) from 11.7 s"},
    {"DozuRerizi", "Game/Image under the left box", BOTH,
     "the column of water plants from the top edge down to the bottom, scenery: 109 "
     "x 199 at (249, -103) from 11.7 s"},
    {"DonutSlamDunk", "Game/Image beyond the bottom edge", BOTH,
     "the hands rise from the bottom edge and the rope hangs from the top, where the rules put them: 200 x "
     "190 at (732, 549) from 12 s"},
    {"DonutSlamDunk", "Game/Image beyond the top edge", BOTH,
     "the hands rise from the bottom edge and the rope hangs from the top, where the rules put them: 6 x 10 "
     "at (639, -5) from 12.3 s"},
    {"DonutSlamDunk", "Game/Image under the centre box", BOTH,
     "the hands rise from the bottom edge and the rope hangs from the top, where the rules put them: 6 x 10 "
     "at (639, -5) from 12.3 s"},
    {"GrowVelko", "Pillar/Shape under the centre box", BOTH,
     "the upper cliffs hang from the top edge, their ends well below the dashboard: 96 x 268 at (592, 0) "
     "from 19.3 s"},
    {"GrowVelko", "Pillar/Shape under the left box", BOTH,
     "the upper cliffs hang from the top edge, their ends well below the dashboard: 96 x 268 at (80, 0) "
     "from 22.7 s"},
    {"GrowVelko", "Pillar/Shape under the right box", BOTH,
     "the upper cliffs hang from the top edge, their ends well below the dashboard: 96 x 388 at (1104, 0) "
     "from 19.3 s"},
    {"InsectCatcher", "Insect beyond the bottom edge", 720,
     "the insects fly on through the edges and come back at the opposite one; the slowest take more than "
     "a second to pass an edge: 78 x 86 at (1131, 657) from 41.2 s"},
    {"InsectCatcher", "Insect under the right box", 720,
     "the insects fly on through the edges and come back at the opposite one; the slowest take more than "
     "a second to pass a box: 78 x 86 at (1174, -3) from 35.3 s"},
    {"Musician", "PlayGround/Image beyond the bottom edge", 720,
     "the stage floor, whose lower row of planks the rules lay from y 672, runs on past the bottom edge: "
     "96 x 96 at (0, 672) from 17 s"},
    {"ZuruzUduvazudiv", "Game/Image beyond the bottom edge", 720,
     "the side cliffs run from the top row down to the last, which reaches below a short screen, "
     "scenery: 64 x 64 at (0, 704) from 19.8 s"},
    {"ZuruzUduvazudiv", "Game/Image under the back control", BOTH,
     "the left cliff runs from the top row down to the last, scenery that the control stands over: "
     "64 x 64 at (0, 0) from 19.8 s"},
    {"SpaceTraveler", "Planet/Image beyond the right edge", BOTH,
     "the next planet peeks in, half seen, from the right edge, as the way on: 169 x 172 at (1165, 274) from "
     "20.3 s"},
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

    /// That nothing a player must see or touch lay under the dashboard or off the stage, but for the faults
    /// still known.
    static void expectClearLayout(const LayoutWatch& watch) {
        const std::string_view game = GetParam();
        const int height = static_cast<int>(stageRect().height);
        std::vector<std::string_view> known;
        for (const std::span<const KnownFault> list :
             {std::span<const KnownFault>(STILL_CAUGHT), std::span<const KnownFault>(CAUGHT_AS_MEANT)}) {
            for (const KnownFault& fault : list) {
                if (fault.game == game && (fault.height == BOTH || fault.height == height))
                    known.push_back(fault.kind);
            }
        }
        const std::vector<std::string> kinds = watch.kinds();
        const std::vector<std::string> faults = watch.faults();
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            if (std::ranges::find(known, kinds[i]) == known.end())
                ADD_FAILURE() << "at " << height << " high: " << faults[i];
        }
        // What a play catches follows its seed; the list was taken on the first.
        if (seed() != 1) return;
        for (const std::string_view kind : known) {
            EXPECT_THAT(kinds, testing::Contains(kind))
                << "no longer caught at " << height << " high: " << kind;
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
    const LevelWatch levels(driver);
    expectStars(*player);
    EXPECT_THAT(levels.faults(), testing::IsEmpty());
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
    {
        // Until the dashboard goes, it keeps the level that the play ended on.
        const DashboardWatch watch(driver);
        letEnd(driver, 0s, [&] { driver.step(); });
        const std::string level = ResourceManager::getInstance().textSet("activity")["dashboard"][0].text();
        EXPECT_LE(watch.readsOf(level).size(), 1u) << testing::PrintToString(watch.readsOf(level));
    }
    const LevelWatch levels(driver);
    expectStars(*ScriptedPlayer::forRunningGame(driver));
    EXPECT_THAT(levels.faults(), testing::IsEmpty());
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
    // Half the games are left by the back key, half by the control that does as it does.
    if (const Button& control = SceneManager::instance().backControl();
        std::hash<std::string>()(GetParam()) % 2 == 1) {
        EXPECT_TRUE(control.showing());
        driver.tap(control);
    } else {
        driver.back();
    }
    driver.wait(10s);
    EXPECT_EQ(SceneManager::instance().activity(), nullptr);
    EXPECT_EQ(recordedScores(gameNo).size(), finished ? 3 : 2);
}

TEST_P(EveryGame, RingsEachResultsSoundOnce) {
    Driver driver({.game = GetParam(), .seed = seed() + 3});
    const auto player = ScriptedPlayer::forRunningGame(driver);
    player->startPlay();
    const auto excused = RINGS_AGAIN.find(GetParam());
    const ResultSounds sounds(driver, excused == RINGS_AGAIN.end() ? "" : excused->second);
    player->playFor(40s);
    // Random touches bring the wrong answers that a good player does not.
    const Seconds end = engineTime() + 40s;
    while (engineTime() < end && runningActivity().state() != State::gameOver) driver.monkey(0.2s);
    EXPECT_THAT(sounds.doubled(), testing::IsEmpty()) << "of " << sounds.results() << " results";
}

// A title's pieces answer touches only where their game says so: WhoLiar's tags speak, as its own test shows.
TEST_P(EveryGame, ItsTitlePictureIsStillUnderTouches) {
    if (GetParam() == "WhoLiar") GTEST_SKIP() << "its tags speak";
    Driver driver({.game = GetParam(), .seed = seed()});
    std::vector<Rect> buttons;
    for (const Button* button : driver.findAll<Button>()) buttons.push_back(button->stageBounds());
    driver.sounds();
    for (double y = 12; y < scaledHeight(); y += 40) {
        for (double x = 16; x < stageRect().width; x += 64) {
            const Point at{x, y};
            if (std::ranges::none_of(buttons, [at](const Rect& button) { return button.contains(at); })) {
                driver.tap(at);
            }
        }
    }
    driver.wait(1s);
    EXPECT_THAT(driver.sounds(), testing::IsEmpty());
    EXPECT_EQ(runningActivity().state(), State::title);
}

INSTANTIATE_TEST_SUITE_P(, EveryGame, testing::ValuesIn(gameClassNames()),
                         [](const auto& game) { return game.param; });

/// A run on which a game's player once fell short of three stars.
struct HardRun {
    std::string game;
    std::uint64_t seed = 1;
    double height = 720;
};

class HardRuns : public testing::TestWithParam<HardRun> {};

TEST_P(HardRuns, AreTakenToThreeStarsAsWell) {
    const HardRun& run = GetParam();
    const std::vector<std::string> games = gameClassNames();
    if (std::ranges::find(games, run.game) == games.end())
        GTEST_SKIP() << run.game << " is not in this build";
    Driver driver({.game = run.game,
                   .seed = run.seed,
                   .size = {1280, run.height},
                   .lang = run.height == 720 ? "en-US" : "ko-KR"});
    const auto player = ScriptedPlayer::forRunningGame(driver);
    player->takeTutorial();
    player->playToTheEnd();
    const BaseActivity& activity = runningActivity();
    EXPECT_GE(ResourceManager::getInstance().getStar(activity.gameData().gameNo, activity.score()),
              player->starsExpected())
        << "score " << activity.score() << " of " << activity.fullscore();
}

INSTANTIATE_TEST_SUITE_P(
    , HardRuns,
    testing::Values(HardRun{"BrokenCalculator", 108}, HardRun{"CandyPool", 16}, HardRun{"CandyPool", 71},
                    HardRun{"CandyPool", 84}, HardRun{"CaptureAndTurn", 54, 960},
                    HardRun{"CaptureAndTurn", 102}, HardRun{"ClearGoods", 22}, HardRun{"Collapse", 5, 960},
                    HardRun{"Collapse", 6}, HardRun{"DirevEdevid", 10}, HardRun{"DozuRerizi", 16},
                    HardRun{"DozuRerizi", 20}, HardRun{"DozuRerizi", 27}, HardRun{"EightSquare", 3},
                    HardRun{"Videzazo", 14}, HardRun{"Zadiz", 17}, HardRun{"Zadiz", 378163},
                    HardRun{"Zudavozi", 4}, HardRun{"Zudavozi", 18}, HardRun{"Zudavozi", 94}),
    [](const auto& run) {
        const std::string name = run.param.game + std::to_string(run.param.seed);
        return run.param.height == 720 ? name : name + "At960";
    });

}  // namespace
}  // namespace velko
