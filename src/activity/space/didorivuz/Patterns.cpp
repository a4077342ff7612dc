/*
 * Deals a level's three patterns from two shuffled lists, one of shape and colour pairs, one of
 * grid cells. The answer uses the first entries of both; the next unused entry of each makes a
 * decoy, which therefore differs from the answer.
 */
#include "Patterns.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace velko::didorivuz {
namespace {

constexpr std::array<Color, 5> COLORS{0x0080FF, 0xFF0000, 0x008040, 0xFF00FF, 0x000000};
constexpr std::array<LevelData, 9> LEVEL_DATA{{{2, 2, 1, false},
                                               {2, 2, 2, false},
                                               {3, 3, 2, false},
                                               {3, 3, 3, false},
                                               {2, 2, 1, true},
                                               {2, 2, 2, true},
                                               {3, 3, 2, true},
                                               {3, 3, 3, true},
                                               {3, 3, 4, true}}};

}  // namespace

LevelData levelData(int level) {
    // Level 0 reads the first row, level 12 the ninth.
    return LEVEL_DATA[std::clamp(level, 1, static_cast<int>(LEVEL_DATA.size())) - 1];
}

Problems makeProblems(const LevelData& data, const std::vector<std::string>& shapes, Random& random) {
    std::vector<std::pair<std::string, Color>> pairs;
    for (const std::string& shape : shapes) {
        for (int color = 0; color < data.colors; ++color) pairs.emplace_back(shape, COLORS[color]);
    }
    random.shuffle(pairs);
    std::vector<Cell> cells;
    for (int row = 0; row < data.rows; ++row) {
        for (int col = 0; col < data.cols; ++col) cells.push_back({col, row});
    }
    random.shuffle(cells);
    // A grid of 2 by 2 holds 3 items and one of 3 by 3 holds 5 to 8, so at least one cell stays
    // empty for the moved decoy.
    const int count = data.cols == 2 ? 3 : random.below(4) + 5;
    // One pair beyond the answer's is needed for the swap: 8 items take 9 pairs.
    if (std::ssize(pairs) <= count) throw std::invalid_argument("too few shapes for the level");

    Problems problems;
    for (int i = 0; i < count; ++i) problems.answer.push_back({pairs[i].first, pairs[i].second, cells[i]});
    problems.swapped = problems.answer;
    Item& swapped = problems.swapped[random.below(count)];
    swapped.shape = pairs[count].first;
    swapped.color = pairs[count].second;
    problems.moved = problems.answer;
    problems.moved[random.below(count - 1)].cell = cells[count];
    return problems;
}

}  // namespace velko::didorivuz
