#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/Random.h"

namespace velko::lowestvalue {

inline constexpr int COLS = 4;
inline constexpr int ROWS = 2;
inline constexpr int MIN_CANDIDATES = 3;
inline constexpr int MAX_CANDIDATES = 6;

enum GameType { GAMETYPE_CHARACTER = 0, GAMETYPE_DIGIT = 1 };
enum Sorting { SORT_ASC = 0, SORT_DES = 1 };

/// The syllables of a syllable level: value v shows element v − 1, so that 1 is "가" and 14 "하".
inline constexpr std::array<std::string_view, 14> HANGUL_WORDS{"가", "나", "다", "라", "마", "바", "사",
                                                               "아", "자", "차", "카", "타", "파", "하"};

/// One level's cards: their values, by card, and the slot of the 4 × 2 grid that each stands in.
struct Deal {
    GameType gameType = GAMETYPE_DIGIT;
    Sorting sorting = SORT_ASC;
    std::vector<int> values;
    std::vector<int> slots;

    /// Levels count from 1: three cards on the first, one more on each, six from the fourth on; digits on odd
    /// levels and syllables on even ones; two levels ascending, then two descending.
    static Deal draw(int level, Random& random);

    /// The values in the order that they are to be touched.
    std::vector<int> touchingOrder() const;
};

}  // namespace velko::lowestvalue
