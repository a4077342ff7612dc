/*
 * Turns the dictionary text into one shuffled rotation per word length and deals from them by
 * level. The constructor filters and sorts the words, next picks the list, and scramble jumbles a
 * dealt word. The filter and scramble share one test for words that have no other order.
 */
#include "WordLists.h"

#include <algorithm>
#include <vector>

#include "activity/common/Words.h"
#include "engine/assets/DataError.h"

namespace velko::ziraduvezuzado {
namespace {

// An empty word counts as repeated too, which lets scramble return it.
bool isOneLetterRepeated(const std::u32string& word) {
    return std::all_of(word.begin(), word.end(), [&word](char32_t letter) { return letter == word.front(); });
}

}  // namespace

int wordLengthFor(int level) {
    // Levels 1 to 4 give 3 letters, 5 gives 5, 6 to 9 give 4, and 10 gives 5 again.
    if (level < 5) return 3;
    return level % 5 == 0 ? 5 : 4;
}

WordLists::WordLists(std::string_view text, Random& random) {
    std::array<std::vector<std::u32string>, LONGEST_WORD - SHORTEST_WORD + 1> found;
    for (std::u32string& word : splitWords(text, U'\n')) {
        const int length = static_cast<int>(word.size());
        if (length >= SHORTEST_WORD && length <= LONGEST_WORD && !isOneLetterRepeated(word)) {
            found.at(length - SHORTEST_WORD).push_back(std::move(word));
        }
    }
    for (std::size_t i = 0; i < found.size(); ++i)
        _lists.at(i) = List(random.shuffled(std::move(found.at(i))));
    if (empty()) throw DataError("the word list holds no word of 3 to 5 letters that can be jumbled");
}

bool WordLists::empty() const {
    return std::all_of(_lists.begin(), _lists.end(), [](const List& list) { return list.size() == 0; });
}

std::u32string WordLists::next(int level) {
    const int wanted = wordLengthFor(level);
    // Widens the search from the wanted length, shorter first: for 4 it tries 4, 3, 5, and for 5
    // it tries 5, 4, 3.
    for (int distance = 0; distance <= LONGEST_WORD - SHORTEST_WORD; ++distance) {
        for (const int length : {wanted - distance, wanted + distance}) {
            if (length >= SHORTEST_WORD && length <= LONGEST_WORD && count(length) > 0) {
                return lists(length).next();
            }
        }
    }
    throw DataError("the word list is empty");
}

std::u32string scramble(const std::u32string& word, Random& random) {
    // Without this the loop below would never end, as each shuffle would equal the word.
    if (isOneLetterRepeated(word)) return word;
    std::u32string letters = word;
    do {
        random.shuffle(letters);
    } while (letters == word);
    return letters;
}

}  // namespace velko::ziraduvezuzado
