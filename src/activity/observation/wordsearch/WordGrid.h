#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/Grid.h"
#include "engine/Random.h"

namespace velko::wordsearch {

/// Where the words of a board may run.
enum class Script { latin, hangul };

/// A grid of 15 by 10 letters in which seven words of a vocabulary lie hidden, across, down or diagonally,
/// and the words still to be found. Letters are code points, in upper case.
class WordGrid {
public:
    static constexpr int COLS = 15;
    static constexpr int ROWS = 10;
    static constexpr int NO_WORD = 7;

    /// Shuffles the vocabulary, which the deals then take in turn, round and round.
    WordGrid(std::vector<std::u32string> vocabulary, Script script, Random& random);

    /// Hides the next seven words: the first of exactly three letters, the others longer, and fills the rest
    /// of the grid with their letters.
    void deal(Random& random);

    char32_t at(Cell cell) const { return _letters[cell]; }
    /// The words not yet found, in the order drawn.
    const std::vector<std::u32string>& words() const { return _words; }
    /// Where each word of the deal lies: its first and last cell.
    struct Placement {
        Cell from;
        Cell to;
    };
    const std::vector<Placement>& placements() const { return _placements; }

    /// The letters of a straight line from one cell to another, both included, or nothing if the line is not
    /// straight, ends where it began, or leaves the grid.
    std::optional<std::u32string> spell(Cell from, Cell to) const;
    /// Takes the word off the list if it is still on it, and says whether it was.
    bool find(const std::u32string& word);

private:
    std::u32string nextWord(std::size_t shortest, std::size_t longest);
    bool place(const std::u32string& word);

    std::deque<std::u32string> _dictionary;
    Script _script;
    Grid<char32_t> _letters{COLS, ROWS, U'*'};
    std::deque<Cell> _coords;
    std::deque<Cell> _directions;
    std::vector<std::u32string> _words;
    std::vector<Placement> _placements;
};

/// The upper-case form of a word; Hangul stays as it is.
std::u32string upperCase(std::u32string word);

}  // namespace velko::wordsearch
