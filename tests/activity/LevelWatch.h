#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "activity/LevelShown.h"
#include "app/view/base/ActivitySetup.h"
#include "drive/Driver.h"

namespace velko {

/// Watches a play, frame by frame, for each rise and fall of its level and the frame at which the dashboard's
/// level box first shows the new one, and holds the game to the `LevelShownRow` that it declares. The result
/// that brought a change is the last one that the play view reported up to the frame of the change; a level
/// past the last shows nowhere.
class LevelWatch {
public:
    /// How far a level may show from its moment: a frame or two.
    static constexpr Seconds SLACK = 2.5 * FRAME_TIME;

    /// Watches from the next frame on, until it is destroyed; the frame's other watchers go on as before. It
    /// holds the game to its own row, or to `row` where one is given.
    explicit LevelWatch(Driver& driver, const LevelShownRow* row = nullptr);
    LevelWatch(const LevelWatch&) = delete;
    LevelWatch& operator=(const LevelWatch&) = delete;

    /// A rise or a fall of the level. Times from the watch's start.
    struct Change {
        int level = 0;
        int from = 0;
        Seconds result{};
        Seconds changed{};
        /// Whether the countdown ticked in the frame of the change.
        bool ticked = false;
        /// When the level box first read the new level, if it did before the level changed again.
        std::optional<Seconds> shown;
        bool withLevelOut = false;
        /// The first second that the countdown ticked from the change on.
        std::optional<Seconds> tick;
        /// When a screen between levels that came after the change had gone.
        std::optional<Seconds> levelOutGone;
        /// When the play ended after the change, if it did.
        std::optional<Seconds> ended;
        /// When the level changed again, if it did.
        std::optional<Seconds> changedAgain;

        bool fell() const { return level < from; }
    };
    const std::vector<Change>& changes() const { return _changes; }
    /// Each change that the game's row does not allow, or that its row is missing.
    std::vector<std::string> faults() const;
    /// The frames since its start that it did not look at: none, unless something blinds it.
    std::int64_t framesMissed() const { return _driver.frames() - _firstFrame - _looked; }

private:
    void look();
    /// What the game's row says of the change: its rule for a rise, or for a fall.
    std::optional<LevelMoment> momentOf(const Change& change) const;
    /// When the moment wants the change to show.
    static Seconds due(const Change& change, const LevelMoment& moment);
    std::optional<int> shownLevel() const;

    Driver& _driver;
    Scope _ears;
    Seconds _start;
    const LevelShownRow* _row = nullptr;
    std::string _game;
    std::string _label;
    std::optional<int> _level;
    std::optional<int> _remained;
    bool _levelOutSeen = false;
    std::optional<Seconds> _lastResult;
    std::vector<Change> _changes;
    std::int64_t _firstFrame;
    std::int64_t _looked = 0;
    Driver::Hooked _hooked;
};

/// Why the rule that a game's flow states for its new level (`Flow::levelShown`, which the framework times
/// from the step that goes on to the level) cannot bring the moment that its row holds its plays to (timed
/// from the result), or nothing where the two go together. The pairs that go together:
///
/// | the row says   | the flow says                | because |
/// |----------------|------------------------------|---------------------------------------------------------------|
/// | atOnce         | atOnce, and no level-out     | the game goes on with the result, and the flow shows it
/// then  | | withLevelOut   | atOnce, with a level-out     | the flow shows it as it brings the screen
/// between levels      | | withBoard      | withBoard                    | the flow shows it with the board
/// that it deals after a pause  | | withBoard      | atOnce                       | the game waits out the
/// pause itself, then goes on to the      | |                |                              | level and deals
/// its board in that step                        | | withStart      | withStart, and no level-out  | the flow
/// shows it as the next board starts                    | | afterLevelOut  | withStart, with a level-out  |
/// the board that starts once the screen has gone shows it       | | withTick       | withTick | the flow
/// shows it with the countdown's next second            | | later          | withBoard or withStart       | a
/// time bonus that the dashboard shows before the board shows  | |                | | the level with it, as
/// the play then stands                    | | later          | atOnce                       | the game goes
/// on to the level itself, later, in a step that   | |                |                              | deals
/// no board                                                | | never          | atOnce | nothing shows the
/// level, and the flow states the plainest rule|
///
/// A fall is no step of the flow: the game lowers the level itself, and only its row times it.
std::optional<std::string> whyApart(const Flow& flow, const LevelShownRow& row);

}  // namespace velko
