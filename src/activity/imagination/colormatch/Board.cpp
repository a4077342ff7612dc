/*
 * Deals a board in which a set number of cards match and the rest carry a word of another colour.
 * Both counts come from the level through sizeStep.
 */
#include "Board.h"

#include <algorithm>
#include <numeric>

#include "app/view/base/GameFolder.h"

namespace velko::colormatch {
namespace {

// By size step: levels 1 and 2 have one match among two cards, levels 9 and 10 three among six.
constexpr std::array NO_CORRECT{1, 2, 2, 3, 3};

/// Levels go up by one size every two.
int sizeStep(int level) {
    // Levels outside 1 to 10 are clamped, so the step stays within 0 to 4 and is a valid index.
    return (std::clamp(level, 1, TOP_LEVEL) - 1) / 2;
}

}  // namespace

std::string_view wordOf(int color) {
    return (isKorean() ? LABELS_KR : LABELS).at(color);
}

std::string voiceOf(int color) {
    return "sound_" + std::string(LABELS.at(color)) + (isKorean() ? "_ko" : "_en");
}

int Board::cardCount(int level) {
    return sizeStep(level) + 2;
}

int Board::matchCount(int level) {
    return NO_CORRECT.at(sizeStep(level));
}

Board Board::deal(int level, Random& random) {
    std::array<int, NO_COLORS> words{};
    std::iota(words.begin(), words.end(), 0);
    random.shuffle(words);

    const int matching = matchCount(level);
    Board board;
    for (int i = 0; i < cardCount(level); ++i) {
        int ink = words[i];
        if (i >= matching) {
            std::vector<int> others;
            for (int color = 0; color < NO_COLORS; ++color) {
                if (color != words[i]) others.push_back(color);
            }
            ink = others[random.below(others.size())];
        }
        board.cards.push_back({.word = words[i], .ink = ink});
    }

    std::array<int, COLS * ROWS> cells{};
    std::iota(cells.begin(), cells.end(), 0);
    random.shuffle(cells);
    // The matching cards lead the list, so shuffled cells keep their places from giving them away.
    for (std::size_t i = 0; i < board.cards.size(); ++i) board.cards[i].cell = cells[i];
    return board;
}

}  // namespace velko::colormatch
