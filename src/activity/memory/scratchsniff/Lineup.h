#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/Color.h"
#include "engine/Random.h"

namespace velko::scratchsniff {

/// The colours that a part of a bear can take.
inline constexpr std::array<Color, 3> COLORS{0xEFAA7A, 0x81449A, 0xDCD234};

/// The parts of a bear that are painted: the bear itself and its two decorations.
enum class Part { base, deco1, deco2 };
inline constexpr int NO_PARTS = 3;

/// One bear of a board: the colour of each part, by index into `COLORS`, and for one of the two bears that
/// the clue cards point at, the part that its card shows.
struct Bear {
    std::array<int, NO_PARTS> colors{};
    std::optional<Part> clue;

    bool isTarget() const { return clue.has_value(); }
    int colorOf(Part part) const { return colors[static_cast<int>(part)]; }
};

/// A clue card: one part in one colour.
struct Clue {
    Part part = Part::base;
    int color = 0;
};

/// The bears of a board in board order, row by row. Each of the two clues fits exactly one bear; the two
/// clues name different parts, and may share a colour.
class Lineup {
public:
    Lineup() = default;
    /// At least two bears.
    Lineup(int bears, Random& random);

    const std::vector<Bear>& bears() const { return _bears; }
    /// In board order of their bears.
    std::vector<Clue> clues() const;
    /// How many bears carry that colour on that part.
    int countMatching(const Clue& clue) const;

private:
    std::vector<Bear> _bears;
};

}  // namespace velko::scratchsniff
