#pragma once

#include <string_view>
#include <vector>

#include "activity/Declared.h"
#include "activity/PlayGround.h"

namespace velko {

/// The ground that a game's tutorial lies on, from its own rules: its paper, a picture repeated over the
/// screen and tinted, and how much of the screen that paper shows across, under the demo and whatever lies
/// with it. Every game declares its own in TutorialGround.cpp of its test folder, and the tutorial ground
/// watch holds the first scene of each tutorial to it at both heights:
///
///     const Declared<TutorialGroundRow> tutorialGround{{.game = "FishRace", .tint = 0x6369C7}};
struct TutorialGroundRow {
    /// The class name of the game's main class.
    std::string_view game;
    std::string_view texture = "paper";
    Color tint = WHITE;
    /// Where the game's own rules lay the tutorial on another picture than the title's, their words; the
    /// paper watch holds every other tutorial to the title's picture, and fails these words once the two
    /// agree.
    std::string_view paperApart;
    /// At least this share of the screen's points shows the paper: half, or, where the demo itself covers
    /// more, what the demo leaves of it.
    double shows = 0.5;
    /// Where the game's own rules lay a picture over the paper in the tutorial, their words; `shows` is then
    /// what that picture leaves of the paper.
    std::string_view covers;
    /// Where a ground of the tutorial's own runs on behind the Next arrow's place but over a part of it only
    /// (a shore, a horizon, the pillar or curtain at the screen's edge), what runs there; the watch then lets
    /// it stand over that part, and fails these words once nothing does.
    std::string_view behindTheArrow;
    /// Where the demo, as the game's own rules lay it, shows a piece, a board or the play's ground over a
    /// part of the Next arrow's place, what lies there; the watch then lets the demo's pictures stand there,
    /// and fails these words once none does.
    std::string_view demoAtTheArrow;
    /// Where the demo, as the game's own rules lay it, shows a piece, a board or the play's own scenery
    /// across the inner edge of the band of messages, what lies there; the watch then lets it cross, and
    /// fails these words once nothing does.
    std::string_view demoUnderTheBand;
    /// What the tutorial draws apart from the row, on purpose; the watch holds every other aspect, and fails
    /// a departure that the tutorial no longer shows.
    std::vector<Departure> departs;

    PlayBackdrop paper() const { return {.texture = texture, .fit = Fit::tiled, .tint = tint, .veil = {}}; }
};

}  // namespace velko
