/*
 * Hides words in a grid of letters and checks what is spelled on it. Three queues drive the deal,
 * words, start cells and directions, and an entry taken from the front goes to the back. The cells
 * and directions are set anew for each deal, while the word queue carries on where the last deal
 * stopped. Afterwards spell reads letters without changing anything, and find strikes words off
 * the list.
 */
#include "WordGrid.h"

#include <algorithm>

#include "engine/assets/DataError.h"

namespace velko::wordsearch {
namespace {

constexpr char32_t EMPTY = U'*';

bool onGrid(Cell cell) {
    return cell.col >= 0 && cell.row >= 0 && cell.col < WordGrid::COLS && cell.row < WordGrid::ROWS;
}

}  // namespace

std::u32string upperCase(std::u32string word) {
    for (char32_t& letter : word) {
        if (letter >= U'a' && letter <= U'z') letter = letter - U'a' + U'A';
    }
    return word;
}

WordGrid::WordGrid(std::vector<std::u32string> vocabulary, Script script, Random& random) : _script(script) {
    random.shuffle(vocabulary);
    _dictionary.assign(vocabulary.begin(), vocabulary.end());
}

// Looks at each entry once at most, and moves it to the back whether it suits or not. After a full
// round without a match it throws instead of searching on.
std::u32string WordGrid::nextWord(std::size_t shortest, std::size_t longest) {
    // A word longer than a column is tall fits only across, and one longer than the grid is wide nowhere.
    for (std::size_t tries = 0; tries < _dictionary.size(); ++tries) {
        std::u32string word = _dictionary.front();
        _dictionary.pop_front();
        _dictionary.push_back(word);
        if (word.size() >= shortest && word.size() <= longest &&
            std::ranges::find(_words, word) == _words.end()) {
            return word;
        }
    }
    throw DataError("the vocabulary has too few words of the lengths a board needs");
}

bool WordGrid::place(const std::u32string& word) {
    const std::u32string letters = upperCase(word);
    for (std::size_t start = 0; start < _coords.size(); ++start) {
        const Cell from = _coords.front();
        _coords.pop_front();
        _coords.push_back(from);
        for (int tries = 0; tries < 3; ++tries) {
            // The queue stays turned after a success, which varies the directions: if the first
            // word fits across at once, the next one tries down first.
            const Cell step = _directions.front();
            _directions.pop_front();
            _directions.push_back(step);
            bool fits = true;
            for (std::size_t i = 0; i < letters.size() && fits; ++i) {
                const Cell cell{from.col + step.col * static_cast<int>(i),
                                from.row + step.row * static_cast<int>(i)};
                // The bounds come first, so no letter is read outside the grid. Words may cross
                // where they share a letter.
                fits = onGrid(cell) && (_letters[cell] == EMPTY || _letters[cell] == letters[i]);
            }
            if (!fits) continue;
            // Writes only once the whole word is known to fit, so a failed try leaves no stray
            // letters.
            for (std::size_t i = 0; i < letters.size(); ++i) {
                _letters[{from.col + step.col * static_cast<int>(i),
                          from.row + step.row * static_cast<int>(i)}] = letters[i];
            }
            // Five letters from (2, 1) along the diagonal end four steps on, at (6, 5).
            const int last = static_cast<int>(letters.size()) - 1;
            _placements.push_back({from, {from.col + step.col * last, from.row + step.row * last}});
            return true;
        }
    }
    return false;
}

void WordGrid::deal(Random& random) {
    _letters = Grid<char32_t>(COLS, ROWS, EMPTY);
    std::vector<Cell> cells = _letters.cells();
    random.shuffle(cells);
    _coords.assign(cells.begin(), cells.end());
    _directions = {{1, 0}, {0, 1}, {1, 1}};
    _words.clear();
    _placements.clear();

    const std::size_t longer = _script == Script::hangul ? 3 : 4;
    while (std::ssize(_words) < NO_WORD) {
        // The empty list marks the first word, of exactly three letters. Later ones have at least
        // four in Latin script, but may again have three in Hangul.
        const std::u32string word = _words.empty() ? nextWord(3, 3) : nextWord(longer, COLS);
        // A word for which no room is left gives way to the next.
        if (place(word)) _words.push_back(word);
    }

    std::vector<char32_t> pool;
    std::size_t letters = 0;
    for (const std::u32string& word : _words) letters += word.size();
    // The words give one random letter each in turn, so short words count as much as long ones:
    // with seven words of 35 letters in all, each gives five.
    for (std::size_t i = 0; pool.size() < letters; ++i) {
        const std::u32string& word = _words[i % _words.size()];
        pool.push_back(upperCase(word)[random.below(word.size())]);
    }
    random.shuffle(pool);
    std::size_t next = 0;
    for (char32_t& letter : _letters) {
        // There are usually more blanks than pool letters, so the index wraps round: 35 letters
        // without crossings leave 115 of 150 cells to fill.
        if (letter == EMPTY) letter = pool[next++ % pool.size()];
    }
}

std::optional<std::u32string> WordGrid::spell(Cell from, Cell to) const {
    const int dx = to.col - from.col;
    const int dy = to.row - from.row;
    if ((dx == 0 && dy == 0) || !onGrid(from) || !onGrid(to)) return std::nullopt;
    if (dx != 0 && dy != 0 && std::abs(dx) != std::abs(dy)) return std::nullopt;
    // The checks above guarantee that these unit steps meet the end cell: (5, 2) to (2, 5) steps
    // by (-1, 1) and reads four letters. Letters come in the order drawn, so a word stroked from
    // its end comes out reversed.
    const Cell step{(dx > 0) - (dx < 0), (dy > 0) - (dy < 0)};
    std::u32string text;
    for (Cell cell = from;; cell = cell + step) {
        text += _letters[cell];
        if (cell == to) break;
    }
    return text;
}

bool WordGrid::find(const std::u32string& word) {
    const auto found = std::ranges::find_if(
        _words, [&](const std::u32string& left) { return upperCase(left) == upperCase(word); });
    if (found == _words.end()) return false;
    // Shrinks the very list that words() hands out, so a reference to one of its entries must not
    // be kept across a hit.
    _words.erase(found);
    return true;
}

}  // namespace velko::wordsearch
