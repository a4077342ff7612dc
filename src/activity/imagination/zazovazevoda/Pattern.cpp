/*
 * Deals a random target as a shuffled list that holds each cell of the half page once, and
 * compares and scores paintings against that list.
 */
#include "Pattern.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace velko::zazovazevoda {

Pattern Pattern::forLevel(int level, int paletteSize, Random& random) {
    constexpr int MOST_PAINTED = 20;
    // Level 3 paints 14 cells in three colours, which take 5, 5 and 4 of them.
    return generate(MOST_PAINTED - 2 * level, level, paletteSize, random);
}

Pattern Pattern::generate(int painted, int colors, int paletteSize, Random& random) {
    if (colors > paletteSize - 1) throw std::invalid_argument("the palette has too few colours");
    // Index 0 is BLANK, so the draw starts at 1 and no painted cell can come out white.
    std::vector<int> palette(paletteSize - 1);
    std::iota(palette.begin(), palette.end(), 1);
    random.shuffle(palette);

    Pattern pattern;
    for (const Cell cell : blankPainting().cells()) pattern._dabs.push_back({cell});
    // Shuffling before colouring makes the first `painted` entries random cells; the rest keep
    // BLANK.
    random.shuffle(pattern._dabs);
    for (int i = 0; i < painted; ++i) pattern._dabs[i].color = palette[i % colors];
    return pattern;
}

int Pattern::blankCount() const {
    return static_cast<int>(std::ranges::count(_dabs, BLANK, &Dab::color));
}

std::vector<Dab> Pattern::wrongDabs(const Grid<int>& painting) const {
    std::vector<Dab> wrong;
    for (const Dab& dab : _dabs) {
        if (painting[dab.cell] != dab.color) wrong.push_back(dab);
    }
    return wrong;
}

int Pattern::score(int wrongCount) const {
    const int all = static_cast<int>(_dabs.size());
    const int blank = blankCount();
    // With 14 painted cells and 3 wrong entries this is 100 * (30 - 3 - 16) / 14, cut to 78.
    return 100 * (all - wrongCount - blank) / (all - blank);
}

}  // namespace velko::zazovazevoda
