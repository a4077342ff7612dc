#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "activity/common/Words.h"
#include "app/util/Strings.h"

namespace velko::zizavida2 {

/// Shortest word taken from the word list.
inline constexpr int MIN_WORDS_LENGTH = 3;

/// The words of the game's "dictionary", one a line, in the file's order: every blank is taken out, even
/// inside a word, lines shorter than `MIN_WORDS_LENGTH` are dropped, and capitals are folded to small
/// letters, as the balls show every letter alike in capitals.
std::vector<std::string> readDictionary(std::string_view text);

/// The letters of `word` that `letters` lack, each as often as it is short of it.
std::vector<std::string> missingLetters(const std::vector<std::string>& letters, std::string_view word);

/// Whether `letters` are exactly those of `word`, each as often as the word has it, in any order.
bool spells(const std::vector<std::string>& letters, std::string_view word);

}  // namespace velko::zizavida2
