#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velko {

/// The words of a word list, split at `separator`, each with every whitespace character taken out, even
/// inside it; the empty ones are left out. A letter is one character: for a Korean word, one syllable.
std::vector<std::u32string> splitWords(std::string_view text, char32_t separator);

/// The characters of a word, each as its own text: for a Korean word, one syllable each.
std::vector<std::string> lettersOf(std::string_view word);

/// Whether two letters are the same but for case.
bool sameLetter(char32_t first, char32_t second);

}  // namespace velko
