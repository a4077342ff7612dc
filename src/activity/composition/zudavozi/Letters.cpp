/*
 * Picks a board's words, scatters their letters over the grid and finds the words that a swap
 * completes. readWords makes the list that makeWords goes round, fillCoords turns the chosen words
 * into tiles, and Letters tracks standing bars and locked cells. swap checks neither bounds nor
 * locks, so its two cells must come from target.
 */
#include "Letters.h"

#include <algorithm>

#include "activity/common/Words.h"
#include "engine/assets/DataError.h"

namespace velko::zudavozi {
namespace {

bool fits(const std::u32string& word) {
    return word.size() >= SHORTEST_WORD && word.size() <= LONGEST_WORD;
}

}  // namespace

std::vector<std::u32string> readWords(XmlNode data, Random& random) {
    const std::vector<XmlNode> vocabularies = data.children("vocabulary");
    std::vector<std::u32string> words;
    if (vocabularies.size() > 1) {
        for (const XmlNode& list : vocabularies[1].children("words")) {
            for (std::u32string& word : splitWords(list.text(), U',')) {
                // Words of more than seven letters stay in the list; makeWords passes over them.
                if (word.size() >= SHORTEST_WORD) words.push_back(std::move(word));
            }
        }
    }
    // makeWords loops until it has seven words, so a list with none that fits would keep it going
    // for ever.
    if (std::none_of(words.begin(), words.end(), fits)) {
        throw DataError("the second vocabulary holds no word of 3 to 7 letters");
    }
    return random.shuffled(std::move(words));
}

std::vector<std::u32string> makeWords(Ring<std::u32string>& words) {
    std::vector<std::u32string> chosen;
    // A list with fewer than seven fitting words comes round again, and the same word then fills
    // two bars.
    while (chosen.size() < NO_WORDS) {
        const std::u32string& word = words.next();
        if (fits(word)) chosen.push_back(word);
    }
    return chosen;
}

Grid<char32_t> fillCoords(const std::vector<std::u32string>& words, Random& random) {
    std::vector<char32_t> letters;
    for (const std::u32string& word : words) letters.insert(letters.end(), word.begin(), word.end());
    std::vector<char32_t> fillers;
    // Draws a full sixty, one random letter from each word in turn, though fewer are used. An
    // empty list of words would make the modulo divide by zero.
    for (std::size_t i = 0; fillers.size() < ROWS * COLS; ++i) {
        const std::u32string& word = words.at(i % words.size());
        fillers.push_back(word.at(random.below(word.size())));
    }
    random.shuffle(fillers);
    // Seven words of at most seven letters make 49, so the difference stays above zero: 35 word
    // letters leave 25 fillers.
    letters.insert(letters.end(), fillers.begin(), fillers.begin() + (ROWS * COLS - letters.size()));
    random.shuffle(letters);
    Grid<char32_t> coords(COLS, ROWS);
    for (int index = 0; index < ROWS * COLS; ++index) coords[{index % COLS, index / COLS}] = letters[index];
    return coords;
}

// The sizes come from members already filled, so _words and _coords must stay declared before
// _standing and _locked.
Letters::Letters(std::vector<std::u32string> words, Grid<char32_t> coords)
    : _words(std::move(words)),
      _standing(_words.size(), true),
      _coords(std::move(coords)),
      _locked(_coords.cols(), _coords.rows(), false) {}

bool Letters::isSolved() const {
    return std::none_of(_standing.begin(), _standing.end(), [](bool standing) { return standing; });
}

std::optional<Cell> Letters::target(Cell from, Direction direction) const {
    if (!_coords.contains(from) || _locked[from]) return std::nullopt;
    const Cell to = from.neighbor(direction);
    if (!_coords.contains(to) || _locked[to]) return std::nullopt;
    return to;
}

std::vector<Found> Letters::swap(Cell from, Cell to) {
    std::swap(_coords[from], _coords[to]);
    std::vector<Found> found;
    for (const Cell cell : {from, to}) {
        if (std::optional<Found> word = checkCorrectWord(cell, found)) {
            _standing.at(word->bar) = false;
            found.push_back(std::move(*word));
        }
    }
    // checkCorrectWord ignores locks, so a new word may run through tiles that an earlier one
    // locked.
    for (const Found& word : found) {
        for (const Cell cell : word.cells) _locked[cell] = true;
    }
    return found;
}

// One cell takes at most one word: the first standing bar, then the first place of the letter in it, and
// across before down.
std::optional<Found> Letters::checkCorrectWord(Cell cell, const std::vector<Found>& taken) const {
    const char32_t letter = _coords[cell];
    for (int bar = 0; bar < static_cast<int>(_words.size()); ++bar) {
        if (!_standing[bar]) continue;
        if (std::any_of(taken.begin(), taken.end(), [bar](const Found& word) { return word.bar == bar; }))
            continue;
        const std::u32string& word = _words[bar];
        for (int p = 0; p < static_cast<int>(word.size()); ++p) {
            if (!sameLetter(word[p], letter)) continue;
            for (const Cell step : {Cell{1, 0}, Cell{0, 1}}) {
                // Steps back p places to where the word would begin: with p = 2 at column 5, row
                // 2, that is column 3 across or row 0 down. It may lie off the board, which
                // reading turns down.
                const Cell start{cell.col - p * step.col, cell.row - p * step.row};
                const std::optional<std::vector<Cell>> cells = reading(word, start, step);
                if (!cells) continue;
                // When two bars hold the same word, both swapped cells can lie in one reading;
                // within a swap its tiles count for one bar only.
                const bool already = std::any_of(taken.begin(), taken.end(), [&cells](const Found& other) {
                    return other.cells == *cells;
                });
                if (!already) return Found{bar, *cells};
            }
        }
    }
    return std::nullopt;
}

std::optional<std::vector<Cell>> Letters::reading(const std::u32string& word, Cell start, Cell step) const {
    std::vector<Cell> cells;
    for (int i = 0; i < static_cast<int>(word.size()); ++i) {
        const Cell cell{start.col + i * step.col, start.row + i * step.row};
        // The bounds test must come first, as the start can be negative.
        if (!_coords.contains(cell) || !sameLetter(_coords[cell], word[i])) return std::nullopt;
        cells.push_back(cell);
    }
    return cells;
}

}  // namespace velko::zudavozi
