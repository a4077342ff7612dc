#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "activity/Declared.h"

namespace velko {

/// Both heights that the shared tests play and look at, 720 and 960 high.
inline constexpr int BOTH = 0;

/// What the layout watch catches in a game's play: the kind of fault, at one height or both, and what a child
/// sees there.
struct LayoutFault {
    std::string_view kind;
    int height = BOTH;
    std::string_view shows;
};

/// A title whose picture the band or an edge of the screen cuts as it is meant to: each cut as the title's
/// check names it ("into the band", "off the top", "off the left side", "off the right side"), at one height
/// or both, and why.
struct TitleCut {
    struct Cut {
        std::string_view fault;
        int height = BOTH;
    };
    std::vector<Cut> cuts;
    std::string_view why;
};

/// A result's sound that the game's rules ring more than once for one result: its key, and why.
struct RingsAgain {
    std::string_view key;
    std::string_view why;
};

/// A run on which the game's player once fell short of three stars, which the shared tests play again.
struct HardRun {
    std::uint64_t seed = 1;
    double height = 720;
};

/// A play whose frames take more draw calls than the budget, at the most this many in the middle of its
/// frames, and why.
struct OverBudget {
    double drawCalls = 0;
    std::string_view why;
};

/// Where a game departs from what the tests of every game hold, and why. Each departure is checked in its
/// turn, so that one no longer needed fails and comes off; the hard runs are played again as well.
struct Exceptions {
    /// The class name of the game's main class.
    std::string_view game;
    /// Faults of the layout still to mend, each with the box that the watch measured; each comes off as it is
    /// mended.
    std::vector<LayoutFault> stillCaught;
    /// What the layout watch catches that is meant so, such as scenery that runs on past an edge by the
    /// game's rules, each with why.
    std::vector<LayoutFault> caughtAsMeant;
    std::optional<TitleCut> titleCut;
    std::optional<RingsAgain> ringsAgain;
    /// Why the title's pieces answer touches, where they do, as they would in play.
    std::string_view titleAnswers;
    std::vector<HardRun> hardRuns;
    std::optional<OverBudget> overBudget;
};

/// A game's exceptions, none for a game that declares none. A game declares its own in Exceptions.cpp of its
/// test folder:
///
///     const Declared<Exceptions> exceptions{{.game = "WhoLiar", .titleAnswers = "its tags speak"}};
inline const Exceptions& exceptionsOf(std::string_view game) {
    static const Exceptions none;
    const Exceptions* declared = Declared<Exceptions>::of(game);
    return declared ? *declared : none;
}

}  // namespace velko
