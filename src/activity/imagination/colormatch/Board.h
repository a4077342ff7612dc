#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Random.h"

namespace velko::colormatch {

/// The colours, in the order of the body pictures: their English words run in alphabetical order.
inline constexpr std::array<std::string_view, 7> LABELS{"black", "blue",  "green", "orange",
                                                        "red",   "white", "yellow"};
inline constexpr std::array<std::string_view, 7> LABELS_KR{"검정", "파랑", "연두", "주황",
                                                           "빨강", "하양", "노랑"};
inline constexpr int NO_COLORS = LABELS.size();

/// Boards of later levels are dealt as this one.
inline constexpr int TOP_LEVEL = 10;
/// Of the cells that cards stand in, numbered row by row.
inline constexpr int COLS = 4;
inline constexpr int ROWS = 2;

/// A colour's word in the language of the screen.
std::string_view wordOf(int color);
/// The key of the voice that speaks a colour's word in that language.
std::string voiceOf(int color);

/// One board of cards, each an animal of one colour that carries the word of one colour. The player must
/// find every card whose word names its own colour.
struct Board {
    struct Card {
        int word = 0;  ///< a colour
        int ink = 0;   ///< the colour of the body
        int cell = 0;

        bool matches() const { return word == ink; }
    };

    /// The matching cards come first.
    std::vector<Card> cards;

    /// Words all differ, and no card carries the word of its own index or stands in the cell of it.
    static Board deal(int level, Random& random);
    static int cardCount(int level);
    static int matchCount(int level);
};

}  // namespace velko::colormatch
