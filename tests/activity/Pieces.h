#pragma once

#include <string_view>
#include <vector>

#include "activity/Declared.h"

namespace velko {

/// Clip art that a piece and some scenery both draw: the clip art ("noto:lotus", or "noto:*" for any), the
/// pictures of the scenery that draw it, each named as the pieces are, and why it misleads no one, or what a
/// child sees there.
struct SharedArt {
    std::string_view art;
    std::vector<std::string_view> in;
    std::string_view why;
};

/// The pictures of a game's pieces, from its own rules: what the child taps, finds, sorts, matches or tells
/// apart. Every game declares its own in Pieces.cpp of its test folder, and the shared test holds every other
/// picture of the game's asset folder clear of the clip art that a piece draws, so that no scenery shows a
/// piece where the child looks for one:
///
///     const Declared<PiecesRow> pieces{{.game = "Collapse", .pictures = {"item_*"}}};
///
/// A picture is named whole, or by the beginning of its name followed by "*". Each name must find one of the
/// folder's pictures, and each clip art shared must still be shared, so that one no longer needed comes off.
struct PiecesRow {
    std::string_view game;
    std::vector<std::string_view> pictures;
    /// Shared as meant.
    std::vector<SharedArt> shared;
};

}  // namespace velko
