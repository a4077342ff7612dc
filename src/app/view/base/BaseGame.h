#pragma once

#include <optional>

#include "app/view/base/GameFolder.h"
#include "app/view/base/Play.h"
#include "engine/Engine.h"

namespace velko {

// A game emits these itself, or a piece bubbles them. Its activity listens, or its tutorial if it is a demo.
inline constexpr Event<LevelResult> LEVEL_COMPLETE{"level_complete"};
/// Points change inside a level.
inline constexpr Event<LevelResult> UPDATE_SCORE{"update_score"};
/// The player did something that a tutorial may be waiting for.
inline constexpr Event<> INSTRUCTION_ACTION{"instruction_action"};

/// The play view of a game: it shows the board and takes the touches, and leaves score and time to the
/// activity. One serves all levels and replays of an activity; the tutorial makes a second as its demo.
class BaseGame : public Node {
public:
    enum class Role { play, demo };

    explicit BaseGame(Role role = Role::play) : _role(role) {}

    /// Sets a level's board up without starting it. Levels count from 1.
    virtual void prepare(int /*level*/) {}
    /// Starts the prepared level: the game is playing from then on, unless its `init` holds that back.
    void start(int level) {
        _isPlaying = true;
        init(level);
    }
    /// Halts motion and input, as when the time runs out.
    virtual void stop() { _isPlaying = false; }
    /// Clears the board when a play is recorded, and again before a replay. All tweens and delayed calls of
    /// the game and its pieces were cancelled just before, wherever they had got to.
    virtual void clearGame() {}

    /// Whether this is a tutorial's demo.
    bool isInstruction() const { return _role == Role::demo; }
    /// Whether it takes input and runs its frame logic: from `start`, until `stop` or until the game itself
    /// pauses.
    bool isPlaying() const { return _isPlaying; }
    void setPlaying(bool playing) { _isPlaying = playing; }

protected:
    /// What starting a level takes beyond `prepare`.
    virtual void init(int /*level*/) {}
    void report(Result result) { emit(LEVEL_COMPLETE, {result}); }
    void reportStep(Result result) { emit(UPDATE_SCORE, {result}); }

private:
    Role _role;
    bool _isPlaying = false;
};

}  // namespace velko
