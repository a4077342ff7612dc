/*
 * Takes the running game through its tutorial and its plays by repeating turns until a state is
 * reached. The public methods build on each other: `playToTheEnd` and `playFor` go through
 * `playUntil`, which calls `startPlay`, which may call `takeTutorial`. A turn goes through
 * `takeTurn`, which makes sure that virtual time moves on, so the deadlines, which are in engine
 * time, are reached even when a player has nothing to do.
 */
#include "drive/ScriptedPlayer.h"

#include "app/ResourceManager.h"
#include "app/SceneManager.h"
#include "app/view/base/BaseGameOver.h"
#include "drive/Players.h"
#include "engine/ui/Button.h"

namespace velko {
namespace {

using State = BaseActivity::State;

constexpr Seconds LONGEST_TUTORIAL = 10min;
constexpr Seconds LONGEST_PLAY = 60min;
constexpr Seconds MESSAGE_FADE = 1s;

State state() {
    return runningActivity().state();
}

// The screen between two levels counts as part of the play, so a play goes on across levels.
bool playIsOn() {
    return state() == State::gamePlay || state() == State::levelOut;
}

bool takesTouches(const Node* screen) {
    return screen && screen->takesTouches();
}

const Catalogue::TitleTexts& titleTexts() {
    return ResourceManager::getInstance().catalogue().title;
}

}  // namespace

BaseActivity& runningActivity() {
    BaseActivity* activity = SceneManager::instance().activity();
    if (!activity) throw DriveError("no game is running");
    return *activity;
}

std::unique_ptr<ScriptedPlayer> ScriptedPlayer::forRunningGame(Driver& driver) {
    // A game without an entry makes `at` throw `std::out_of_range`, not a `DriveError`.
    return players().at(runningActivity().gameData().className)(driver);
}

void ScriptedPlayer::takeTurn(const Action& turn) {
    const Seconds before = engineTime();
    turn();
    // A turn that touched the screen has usually run frames already, and gets no extra one. A turn
    // that did nothing would otherwise leave the clock still and its caller's loop spinning
    // forever.
    if (engineTime() == before) driver.step();
}

void ScriptedPlayer::tutorialTurn(BaseInstruction& instruction) {
    if (instruction.demo().takesTouches()) turnAt(instruction.demo());
}

void ScriptedPlayer::takeTutorial(std::optional<int> untilScene) {
    // When the tutorial is already open it goes on from the present scene, so the call can be
    // repeated with higher scene numbers.
    if (!driver.find<BaseInstruction>()) {
        driver.waitUntil([this] { return driver.find<BaseScreen>() && driver.find<BaseScreen>()->x() == 0; });
        driver.tap(titleTexts().next);
    }
    BaseInstruction* instruction = driver.find<BaseInstruction>();
    if (!instruction) throw DriveError("the tutorial did not open");
    if (untilScene && (*untilScene < 1 || *untilScene > instruction->sceneCount())) {
        throw DriveError("the tutorial has scenes 1 to " + std::to_string(instruction->sceneCount()) +
                         ", not " + std::to_string(*untilScene));
    }

    const Seconds deadline = engineTime() + LONGEST_TUTORIAL;
    while (instruction->scene() < untilScene.value_or(FOREVER) && !instruction->playButton().visible()) {
        if (engineTime() > deadline)
            throw DriveError("stuck in scene " + std::to_string(instruction->scene()));
        takeTurn([&] {
            instruction->nextArrow().visible() ? driver.tap(instruction->nextArrow())
                                               : tutorialTurn(*instruction);
        });
    }
    driver.wait(MESSAGE_FADE);
}

void ScriptedPlayer::startPlay() {
    // A screen that is still sliding is not yet at the origin, and a tap aimed at it could miss.
    const auto screenStands = [this] {
        const BaseScreen* screen = driver.find<BaseScreen>();
        return takesTouches(screen) && screen->position() == Point{};
    };
    driver.waitUntil([&] { return playIsOn() || screenStands(); });
    if (playIsOn()) return;

    if (state() == State::title) {
        driver.tap(titleTexts().play);
    } else if (state() == State::instruction) {
        takeTutorial();
        driver.tap(driver.find<BaseInstruction>()->playButton());
    } else {
        driver.tap(ResourceManager::getInstance().textSet("gameover")["replayButton"].text());
    }
    driver.waitUntil(playIsOn);
}

void ScriptedPlayer::playUntil(const std::function<bool()>& done) {
    startPlay();
    const Seconds deadline = engineTime() + LONGEST_PLAY;
    // The condition is asked between turns, so a long move can overrun it.
    while (playIsOn() && !done()) {
        if (engineTime() > deadline) throw DriveError("the play does not end");
        try {
            // If neither branch applies, as during a transition, the turn does nothing and
            // `takeTurn` lets one frame pass.
            takeTurn([this] {
                if (const auto* levelOut = driver.find<BaseLevelOut>();
                    state() == State::levelOut && takesTouches(levelOut)) {
                    driver.tap(*driver.findIn<Button>(*levelOut));
                } else if (runningActivity().game().takesTouches()) {
                    turnAt(runningActivity().game());
                }
            });
        } catch (const Unreachable&) {
            // The curtain may come down in the middle of a move.
            if (playIsOn()) throw;
        }
    }
}

void ScriptedPlayer::playFor(Seconds time) {
    // Called first so that the time counts from the start of the play, not from the title. If play
    // begins at 12 s, five seconds end at the first check at or after 17 s.
    startPlay();
    playUntil([end = engineTime() + time] { return engineTime() >= end; });
}

void ScriptedPlayer::playToTheEnd() {
    // In the wait state, `startPlay` could go on to press Replay and begin afresh, so here the
    // game-over screen is just awaited.
    if (state() != State::wait) playUntil([] { return false; });
    driver.waitUntil([this] { return takesTouches(driver.find<BaseGameOver>()); });
}

}  // namespace velko
