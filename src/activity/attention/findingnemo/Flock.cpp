/*
 * Places one fish for each mark that is not open water, the target turned its own way and the
 * others sharing one random direction.
 */
#include "Flock.h"

namespace velko::findingnemo {

Flock::Flock(const Pattern& pattern, const Texture& fish) {
    const Direction others = rng().pick(DIRECTIONS);
    // Square cells of the longer side leave room for a fish turned upright.
    const double cellSize = std::max(fish.width(), fish.height());
    for (std::size_t row = 0; row < pattern.size(); ++row) {
        for (std::size_t col = 0; col < pattern[row].size(); ++col) {
            const char mark = pattern[row][col];
            if (mark == '.') continue;
            const double rotation = angleOf(mark == 'X' ? _direction : others);
            add<Image>({.at = Point{col, row} * cellSize, .anchor = CENTER, .rotation = rotation}, fish);
        }
    }
    setAnchor(CENTER);
}

}  // namespace velko::findingnemo
