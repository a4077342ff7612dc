#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "TestSeed.h"
#include "activity/DrawCallWatch.h"
#include "activity/Exceptions.h"
#include "activity/GameFixture.h"
#include "activity/LayoutWatch.h"
#include "activity/LentHost.h"
#include "activity/LevelWatch.h"
#include "app/ResourceManager.h"
#include "app/SceneManager.h"
#include "app/view/base/BaseGameOver.h"
#include "app/view/base/GameFolder.h"
#include "engine/display/Text.h"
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

    explicit ResultSounds(Driver& driver) : _driver(driver) {
        for (const XmlNode& binding : dataXML().children("sound")) {
            const std::string key = binding.attribute("type");
            if (key == SOUND_CORRECT || key == SOUND_WRONG || key == SOUND_SUCCESS || key == SOUND_FAIL) {
                _keys[binding.attribute("id")].insert(key);
            }
        }
        BaseActivity& activity = runningActivity();
        _heard.listen(activity.game(), LEVEL_COMPLETE, [this] { _results.push_back(engineTime()); });
        _heard.listen(activity.game(), UPDATE_SCORE, [this] { _results.push_back(engineTime()); });
        _heard.listen(activity, TOUCH_BEGAN, [this] { _touches.push_back(engineTime()); });
        driver.sounds();
        _hooked = driver.aroundEachFrame([this](const Action& logic) {
            logic();
            // The game-over screen's own fanfare is no result's.
            const bool over = runningActivity().state() == State::gameOver;
            for (std::string& name : _driver.sounds()) {
                if (!over && _keys.contains(name)) _plays.emplace_back(engineTime(), std::move(name));
            }
        });
    }
    ResultSounds(const ResultSounds&) = delete;
    ResultSounds& operator=(const ResultSounds&) = delete;

    int results() const { return static_cast<int>(_results.size()); }

    /// The plays, as "name at seconds", that came with a result, or just before it, which had already rung
    /// that sound: those of a sound that only `excused` binds apart from the others. Each result may ring
    /// each sound once.
    struct Doubled {
        std::vector<std::string> others;
        std::vector<std::string> excused;
    };
    Doubled doubled(std::string_view excused) const {
        Doubled found;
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
            if (!near || matched) continue;
            const std::set<std::string>& keys = _keys.at(name);
            const bool onlyExcused = keys.size() == 1 && *keys.begin() == excused;
            (onlyExcused ? found.excused : found.others)
                .push_back(name + " at " + std::to_string(at.count()) + " s");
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
    /// The result's sounds by name, each with the keys that bind it.
    std::map<std::string, std::set<std::string>> _keys;
    Scope _heard;
    std::vector<Seconds> _results;
    std::vector<Seconds> _touches;
    std::vector<std::pair<Seconds, std::string>> _plays;
    Driver::Hooked _hooked;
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
    /// that the game declares.
    static void expectClearLayout(const LayoutWatch& watch) {
        const Exceptions& exceptions = exceptionsOf(GetParam());
        const int height = static_cast<int>(stageRect().height);
        std::vector<std::string_view> known;
        for (const auto* list : {&exceptions.stillCaught, &exceptions.caughtAsMeant}) {
            for (const LayoutFault& fault : *list) {
                if (fault.height == BOTH || fault.height == height) known.push_back(fault.kind);
            }
        }
        EXPECT_EQ(watch.framesMissed(), 0) << "the layout watch was blind at " << height << " high";
        const std::vector<std::string> kinds = watch.kinds();
        const std::vector<std::string> faults = watch.faults();
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            if (std::ranges::find(known, kinds[i]) == known.end())
                ADD_FAILURE() << "at " << height << " high: " << faults[i];
        }
        // What a play catches follows its seed; the exceptions were taken on the first.
        if (seed() != 1) return;
        for (const std::string_view kind : known) {
            EXPECT_THAT(kinds, testing::Contains(kind))
                << "no longer caught at " << height << " high: " << kind;
        }
    }

    /// That the play, from its title or its replay to its end, takes no more draw calls a frame than the
    /// budget, in the middle of its frames, or than the game declares (for both heights: the tall screen
    /// shows more of some scenes, but no game that keeps within at one height has been seen to need more at
    /// the other).
    static void expectWithinBudget(const DrawCallWatch& watch) {
        ASSERT_GT(watch.frames(), 10U) << "the draw calls were counted in too few frames";
        const std::optional<OverBudget>& over = exceptionsOf(GetParam()).overBudget;
        if (!over) {
            EXPECT_LE(watch.median(), DrawCallWatch::BUDGET) << "draw calls a frame";
            return;
        }
        EXPECT_LE(watch.median(), over->drawCalls) << "draw calls a frame, more than declared";
        // How many a play takes follows its seed; the declared count was taken on the first.
        if (seed() != 1) return;
        EXPECT_GT(watch.median(), DrawCallWatch::BUDGET) << "within the budget now: " << over->why;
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
    const DrawCallWatch drawCalls(driver);
    const LayoutWatch watch(driver);
    const auto player = ScriptedPlayer::forRunningGame(driver);
    player->takeTutorial();
    EXPECT_EQ(runningActivity().score(), 0) << "the demo must not score";
    const LevelWatch levels(driver);
    expectStars(*player);
    EXPECT_THAT(levels.faults(), testing::IsEmpty());
    EXPECT_EQ(levels.framesMissed(), 0) << "the level watch was blind";
    EXPECT_EQ(recordedScores().size(), 1);
    expectClearLayout(watch);
    expectWithinBudget(drawCalls);
}

TEST_P(EveryGame, IsPlayedWellInAReplayOnATallKoreanScreen) {
    Driver driver({.game = GetParam(), .seed = seed() + 1, .size = {1280, 960}, .lang = "ko-KR"});
    const DrawCallWatch drawCalls(driver);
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
    EXPECT_EQ(levels.framesMissed(), 0) << "the level watch was blind";
    EXPECT_EQ(recordedScores().size(), 2);
    expectClearLayout(watch);
    expectWithinBudget(drawCalls);
}

// The rule that a game's flow states for its new level can bring the moment that its row holds both full
// plays to (see `whyApart`).
TEST_P(EveryGame, StatesARuleForItsNewLevelThatBringsTheMomentOfItsRow) {
    Driver driver({.game = GetParam(), .seed = seed()});
    const LevelShownRow* row = Declared<LevelShownRow>::of(GetParam());
    ASSERT_NE(row, nullptr) << "no row in its LevelShown.cpp";
    EXPECT_EQ(whyApart(runningActivity().flow(), *row), std::nullopt);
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
    const ResultSounds sounds(driver);
    player->playFor(40s);
    // Random touches bring the wrong answers that a good player does not.
    const Seconds end = engineTime() + 40s;
    while (engineTime() < end && runningActivity().state() != State::gameOver) driver.monkey(0.2s);
    const std::optional<RingsAgain>& excused = exceptionsOf(GetParam()).ringsAgain;
    const ResultSounds::Doubled doubled = sounds.doubled(excused ? excused->key : "");
    EXPECT_THAT(doubled.others, testing::IsEmpty()) << "of " << sounds.results() << " results";
    // The exception was taken on the first seed, whose run rings the sound again.
    if (excused && seed() == 1) {
        EXPECT_THAT(doubled.excused, testing::Not(testing::IsEmpty()))
            << excused->key << " no longer rings again (" << excused->why << "): the exception comes off";
    }
}

// A title's pieces answer touches only where their game says so, and then they do.
TEST_P(EveryGame, ItsTitlePictureIsStillUnderTouches) {
    const std::string_view answers = exceptionsOf(GetParam()).titleAnswers;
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
    if (answers.empty()) {
        EXPECT_THAT(driver.sounds(), testing::IsEmpty());
    } else {
        EXPECT_THAT(driver.sounds(), testing::Not(testing::IsEmpty()))
            << "no piece answers any more (" << answers << "): the exception comes off";
    }
    EXPECT_EQ(runningActivity().state(), State::title);
}

/// What a stretch of play showed in the game's play view and let be heard.
struct Witnessed {
    std::set<std::string> texts;
    std::vector<std::string> sounds;
    std::vector<std::string> heardWhileOff;
};

/// Watches a play from its start for `time`, and then, where the lent host stands in front, hears it for
/// `silence` with every sound switched off.
Witnessed playAWhile(DriverOptions options, Seconds time, Seconds silence = 0s) {
    Driver driver(std::move(options));
    Witnessed seen;
    Driver::Hooked hooked = driver.aroundEachFrame([&](const Action& logic) {
        logic();
        const BaseGame& game = runningActivity().game();
        for (const Text* text : driver.findAll<Text>()) {
            if (game.contains(*text)) seen.texts.insert(text->text());
        }
        std::ranges::move(driver.sounds(), std::back_inserter(seen.sounds));
    });
    const auto player = ScriptedPlayer::forRunningGame(driver);
    player->startPlay();
    player->playFor(time);
    hooked.drop();
    if (silence > 0s) {
        LentHost::instance().switchedOff = {SoundType::effect, SoundType::music, SoundType::voice};
        driver.sounds();
        player->playFor(silence);
        seen.heardWhileOff = driver.sounds();
    }
    return seen;
}

// A game learns the language and the sound switches from its host alone: lent Korean in an English
// application, it shows and sounds what it does in a Korean one, and nothing is heard once the host switches
// sounds off.
TEST_P(EveryGame, TakesItsLanguageAndSoundSwitchesFromItsHost) {
    LentHost::instance().lang = "ko-KR";
    LentHost::instance().switchedOff.clear();
    const Witnessed lent =
        playAWhile({.game = GetParam(), .seed = seed(), .registry = LentHost::lendingRegistry()}, 10s, 10s);
    const Witnessed korean = playAWhile({.game = GetParam(), .seed = seed(), .lang = "ko-KR"}, 10s);
    EXPECT_EQ(lent.texts, korean.texts);
    EXPECT_EQ(lent.sounds, korean.sounds);
    EXPECT_THAT(lent.heardWhileOff, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, EveryGame, testing::ValuesIn(gameClassNames()),
                         [](const auto& game) { return game.param; });

/// A run that a game declares hard, for its player once fell short of three stars on it.
struct DeclaredRun {
    std::string game;
    HardRun run;
};

std::vector<DeclaredRun> hardRuns() {
    std::vector<DeclaredRun> runs;
    for (const auto& [game, exceptions] : Declared<Exceptions>::all()) {
        for (const HardRun& run : exceptions.hardRuns) runs.push_back({std::string(game), run});
    }
    return runs;
}

class HardRuns : public testing::TestWithParam<DeclaredRun> {};

TEST_P(HardRuns, AreTakenToThreeStarsAsWell) {
    const auto& [game, run] = GetParam();
    Driver driver({.game = game,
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

INSTANTIATE_TEST_SUITE_P(, HardRuns, testing::ValuesIn(hardRuns()), [](const auto& declared) {
    const std::string name = declared.param.game + std::to_string(declared.param.run.seed);
    return declared.param.run.height == 720 ? name : name + "At960";
});
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(HardRuns);

}  // namespace
}  // namespace velko
