#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "activity/LevelShown.h"
#include "drive/Driver.h"

namespace velko {

/// Watches a play, frame by frame, for each rise of its level and the frame at which the dashboard's level
/// box first shows the new one, and holds the game to the `LevelShownRow` that it declares. The result that
/// brought a rise is the last one that the play view reported up to the frame of the rise; a level past the
/// last shows nowhere.
class LevelWatch {
public:
    /// How far a level may show from its moment: a frame or two.
    static constexpr Seconds SLACK = 2.5 * FRAME_TIME;

    /// Watches from the next frame on, until it is destroyed; the frame's other watchers go on as before.
    explicit LevelWatch(Driver& driver);
    LevelWatch(const LevelWatch&) = delete;
    LevelWatch& operator=(const LevelWatch&) = delete;

    /// Times from the watch's start.
    struct Rise {
        int level = 0;
        Seconds result{};
        Seconds risen{};
        /// Whether the countdown ticked in the frame of the rise.
        bool ticked = false;
        /// When the level box first read the new level, if it ever did.
        std::optional<Seconds> shown;
        bool withLevelOut = false;
        /// The first second that the countdown ticked from the rise on.
        std::optional<Seconds> tick;
        /// When a screen between levels that came after the rise had gone.
        std::optional<Seconds> levelOutGone;
        /// When the play ended after the rise, if it did.
        std::optional<Seconds> ended;
    };
    const std::vector<Rise>& rises() const { return _rises; }
    /// Each rise that the game's row does not allow, or that its row is missing.
    std::vector<std::string> faults() const;
    /// The frames since its start that it did not look at: none, unless something blinds it.
    std::int64_t framesMissed() const { return _driver.frames() - _firstFrame - _looked; }

private:
    void look();
    /// When the game's row wants the rise to show.
    Seconds due(const Rise& rise) const;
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
    std::vector<Rise> _rises;
    std::int64_t _firstFrame;
    std::int64_t _looked = 0;
    Driver::Hooked _hooked;
};

}  // namespace velko
