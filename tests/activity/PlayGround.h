#pragma once

#include <string_view>
#include <vector>

#include "activity/Declared.h"
#include "activity/PlayBackdrop.h"

namespace velko {

/// An aspect of its ground that a game's play departs from, and why it is left so.
struct Departure {
    Aspect aspect;
    std::string_view why;
};

/// The ground that a game's play lies on, from its own rules. Every game declares its own in PlayGround.cpp
/// of its test folder, and the ground watch holds each play to it at both heights:
///
///     const Declared<PlayGroundRow> playGround{
///         {.game = "FishRace", .ground = {.texture = "paper", .fit = Fit::tiled, .tint = 0x6369C7}}};
struct PlayGroundRow {
    /// The class name of the game's main class.
    std::string_view game;
    PlayBackdrop ground;
    /// What the play draws apart from the row, on purpose; the watch holds every other aspect, and fails a
    /// departure that the play no longer shows.
    std::vector<Departure> departs;
};

}  // namespace velko
