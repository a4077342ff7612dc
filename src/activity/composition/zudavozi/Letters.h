#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Grid.h"
#include "engine/Random.h"
#include "engine/assets/XmlNode.h"

namespace velko::zudavozi {

inline constexpr int ROWS = 6;
inline constexpr int COLS = 10;
inline constexpr int NO_WORDS = 7;
inline constexpr int SHORTEST_WORD = 3;
inline constexpr int LONGEST_WORD = 7;

/// The words of the data file's second `vocabulary`: comma-separated in its `words` children, whitespace
/// dropped, those of three letters or more, shuffled. Throws a `DataError` when none has 3 to 7 letters.
std::vector<std::u32string> readWords(XmlNode data, Random& random);

/// The next seven words of 3 to 7 letters of a list that goes round.
std::vector<std::u32string> makeWords(Ring<std::u32string>& words);

/// Sixty letters, row by row: all those of the words, and filler letters taken from the words in turn.
Grid<char32_t> fillCoords(const std::vector<std::u32string>& words, Random& random);

/// A word that a swap completed: which bar, and the cells that spell it.
struct Found {
    int bar = 0;
    std::vector<Cell> cells;

    bool operator==(const Found&) const = default;
};

/// A board of letters and the seven words to spell on it, left to right or top to bottom, by swapping
/// neighbouring tiles. A word found locks its tiles, which move no more.
class Letters {
public:
    Letters() = default;
    Letters(std::vector<std::u32string> words, Grid<char32_t> coords);

    const std::vector<std::u32string>& words() const { return _words; }
    char32_t at(Cell cell) const { return _coords[cell]; }
    bool isLocked(Cell cell) const { return _locked[cell]; }
    bool isStanding(int bar) const { return _standing.at(bar); }
    bool isSolved() const;

    /// The neighbour that a tile would trade places with, if it may.
    std::optional<Cell> target(Cell from, Direction direction) const;
    /// Trades the two tiles and returns the words that now read through one of them: first through the cell
    /// that the swiped tile left, then through the one it entered.
    std::vector<Found> swap(Cell from, Cell to);

private:
    std::optional<Found> checkCorrectWord(Cell cell, const std::vector<Found>& taken) const;
    std::optional<std::vector<Cell>> reading(const std::u32string& word, Cell start, Cell step) const;

    std::vector<std::u32string> _words;
    std::vector<bool> _standing;
    Grid<char32_t> _coords;
    Grid<char> _locked;
};

}  // namespace velko::zudavozi
