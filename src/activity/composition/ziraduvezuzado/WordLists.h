#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/Random.h"

namespace velko::ziraduvezuzado {

inline constexpr int SHORTEST_WORD = 3;
inline constexpr int LONGEST_WORD = 5;

/// The letters of the level's word: 3 below level 5, 5 at every fifth level, 4 on the others.
int wordLengthFor(int level);

/// The words that the game deals, one list for each length, each dealt over and over in its own shuffled
/// order, so that a word comes back only when all of its length have been played.
class WordLists {
public:
    WordLists() = default;
    /// One word a line; whitespace is dropped, even inside a line. Words of other lengths, and words whose
    /// letters are all the same, which cannot be jumbled, are left out. Throws a `DataError` when no word is
    /// left.
    WordLists(std::string_view text, Random& random);

    bool empty() const;
    std::size_t count(int length) const { return lists(length).size(); }
    /// The next word of the level's length or, when there is none of that length, of the nearest one.
    std::u32string next(int level);

private:
    using List = Ring<std::u32string>;

    List& lists(int length) { return _lists.at(length - SHORTEST_WORD); }
    const List& lists(int length) const { return _lists.at(length - SHORTEST_WORD); }

    std::array<List, LONGEST_WORD - SHORTEST_WORD + 1> _lists;
};

/// The word's letters in another order; a word of one letter repeated comes back as it is.
std::u32string scramble(const std::u32string& word, Random& random);

}  // namespace velko::ziraduvezuzado
