#pragma once

#include <memory>

#include "app/view/base/BaseActivity.h"
#include "drive/Driver.h"

namespace velko {

/// Plays the running game as a very good child would: it may read the game, but it acts by touches alone.
/// Each game has one, its `Player`, which derives from `PlayerOf`.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(Driver& hands) : driver(hands) {}
    virtual ~ScriptedPlayer() = default;

    /// The player of the game that is running.
    static std::unique_ptr<ScriptedPlayer> forRunningGame(Driver& driver);

    /// From the title or an earlier scene, until that scene's message stands; by default until the play
    /// button shows.
    void takeTutorial(std::optional<int> untilScene = {});
    /// Presses Play, the tutorial's play button or Replay, whichever is due, and waits for the play to begin.
    void startPlay();
    /// Starts a play if none is under way, and plays until the condition holds between two turns or the play
    /// ends.
    void playUntil(const std::function<bool()>& done);
    void playFor(Seconds time);
    /// Until the game-over screen takes touches.
    void playToTheEnd();

    /// Three, unless the game's rules put that out of reach.
    virtual int starsExpected() const { return 3; }
    /// How far into a play the game looks its best, for its card picture.
    virtual Seconds cardMoment() const { return 5s; }

protected:
    /// A turn in the tutorial, when no arrow or play button offers to go on. By default, a turn at the demo.
    virtual void tutorialTurn(BaseInstruction& instruction);

    Driver& driver;

private:
    virtual void turnAt(BaseGame& game) = 0;

    void takeTurn(const Action& turn);
};

template <std::derived_from<BaseGame> Game>
class PlayerOf : public ScriptedPlayer {
public:
    using ScriptedPlayer::ScriptedPlayer;

protected:
    /// Makes one move, or none if there is nothing to do just now. It is called again and again while the
    /// game takes touches, in the play and in the tutorial.
    virtual void turn(Game& game) = 0;

private:
    void turnAt(BaseGame& game) override { turn(dynamic_cast<Game&>(game)); }
};

/// Throws a `DriveError` while no game runs.
BaseActivity& runningActivity();

}  // namespace velko
