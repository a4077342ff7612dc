#pragma once

#include <array>
#include <vector>

#include "engine/Random.h"

namespace velko::watchmaster {

/// Hour positions on the dial: position 0 stands at one o'clock, position 11 at twelve.
inline constexpr int NO_INDEX = 12;
inline constexpr int NO_HIDDEN = 3;
/// The tints of the symbols; colour 0 is the only one at level 1.
inline constexpr int NO_COLORS = 2;

/// What stands at a position: a symbol of the set, by its place in name order, and a colour.
struct Answer {
    int symbol = 0;
    int color = 0;

    bool operator==(const Answer&) const = default;
};

/// A level's clock: a short pattern of symbols and colours repeated around the twelve positions, three of
/// which are hidden for the player to fill.
class Pattern {
public:
    /// `symbols` is the size of the set, at least three. Level 5 repeats six symbols, the others three or
    /// four; from level 2 both colours occur.
    Pattern(int level, int symbols, Random& random);

    int length() const { return static_cast<int>(_pattern.size()); }
    /// 1 at level 1, else 2: also the rows of examples.
    int colors() const { return _colors; }
    Answer at(int position) const { return _pattern.at(position % length()); }
    /// Three positions that do not all share one place of the pattern, nor any two with a pattern of six.
    const std::array<int, NO_HIDDEN>& hidden() const { return _hidden; }
    bool isHidden(int position) const;

private:
    std::vector<Answer> _pattern;
    int _colors = 1;
    std::array<int, NO_HIDDEN> _hidden{};
};

}  // namespace velko::watchmaster
