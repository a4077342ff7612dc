#pragma once

#include <algorithm>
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

/// Fails each of the faults of `game`'s ground that `departs` does not declare, and each declared departure
/// that no fault shows any more.
inline void expectOnlyTheDepartures(std::string_view game, const std::vector<GroundFault>& faults,
                                    const std::vector<Departure>& departs) {
    for (const GroundFault& fault : faults) {
        if (std::ranges::none_of(departs, [&](const Departure& each) { return each.aspect == fault.aspect; }))
            ADD_FAILURE() << game << ": " << fault.what;
    }
    for (const Departure& departure : departs) {
        EXPECT_TRUE(std::ranges::any_of(
            faults, [&](const GroundFault& each) { return each.aspect == departure.aspect; }))
            << game << " no longer departs as its row says: " << departure.why;
    }
}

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
