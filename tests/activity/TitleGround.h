#pragma once

#include <string_view>

#include "activity/PlayGround.h"

namespace velko {

/// The ground of a game's title, from its own rules. Every game declares its own in TitleGround.cpp of its
/// test folder, and the title ground watch holds each title to it at both heights:
///
///     const Declared<TitleGroundRow> titleGround{{{.game = "FishRace", .ground = titlePaper("paper",
///     0x6369C7)}}};
///
/// A departure is declared as a play's is, with the aspect and why it is left so.
struct TitleGroundRow : PlayGroundRow {};

/// How every title lays its ground: the picture repeated over the screen and tinted, with no veil of its own
/// (the title's band and panel lie over it, apart from the ground).
inline PlayBackdrop titlePaper(std::string_view texture, Color tint = WHITE) {
    return {.texture = texture, .fit = Fit::tiled, .tint = tint, .veil = std::nullopt};
}

}  // namespace velko
