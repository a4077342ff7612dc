#pragma once

#include <optional>
#include <string_view>

#include "activity/Declared.h"
#include "app/view/base/BaseDashBoard.h"
#include "engine/Time.h"

namespace velko {

/// When the dashboard shows the level that a play goes on to.
enum class NewLevel {
    /// In the frame of the result.
    atOnce,
    /// With the next board's deal, the row's seconds after the result.
    withBoard,
    /// As the next board starts, the row's seconds after the result.
    withStart,
    /// The row's seconds after the result, with no board of its own.
    later,
    /// With the countdown's next second.
    withTick,
    /// As the screen between levels comes.
    withLevelOut,
    /// The row's seconds after the screen between levels has gone, as the next board starts.
    afterLevelOut,
    /// The dashboard has no level box, or the level never changes.
    never,
};

/// When a level that the play has gone to shows: what shows it, and the seconds after the result.
struct LevelMoment {
    NewLevel when;
    Seconds after{};
};

/// A game's rule for its new level: what shows it and when. Every game declares its own in LevelShown.cpp of
/// its test folder, from its own rules:
///
///     const Declared<LevelShownRow> levelShown{{.game = "Jigsaw", .when = NewLevel::withTick}};
struct LevelShownRow {
    /// The class name of the game's main class.
    std::string_view game;
    /// For a level that rises.
    NewLevel when;
    Seconds after{};
    /// The box that shows the level.
    Label box = Label::level;
    /// Whether the box shows the level behind " / ", as what its value counts up to, rather than as its
    /// value.
    bool asLimit = false;
    /// For a game whose level can go down: when the lower level shows. A fall in any other game is a fault.
    std::optional<LevelMoment> fall;
};

}  // namespace velko
