/*
 * Works on whole code points rather than bytes, so that a letter outside ASCII is not cut apart.
 */
#include "Words.h"

#include "text/Utf8.h"

namespace velko {
namespace {

bool isSpace(char32_t letter) {
    return letter == U' ' || (letter >= U'\t' && letter <= U'\r') || letter == U'\u00A0' ||
           letter == U'\u3000' || letter == U'\uFEFF';
}

// Folds only A to Z; other letters, accented capitals among them, must match exactly.
char32_t folded(char32_t letter) {
    return letter >= U'A' && letter <= U'Z' ? letter - U'A' + U'a' : letter;
}

}  // namespace

std::vector<std::u32string> splitWords(std::string_view text, char32_t separator) {
    // The last entry is the word being built. A separator opens a new one only if that has
    // letters, so "a,,b" gives two words; an empty one left at the end is dropped.
    std::vector<std::u32string> words{{}};
    for (const char32_t letter : text::codePoints(text)) {
        // Tested before whitespace, so a space or line break can itself be the separator.
        if (letter == separator) {
            if (!words.back().empty()) words.emplace_back();
        } else if (!isSpace(letter)) {
            words.back() += letter;
        }
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

std::vector<std::string> lettersOf(std::string_view word) {
    std::vector<std::string> letters;
    for (const char32_t character : text::codePoints(word)) letters.push_back(text::utf8(character));
    return letters;
}

bool sameLetter(char32_t first, char32_t second) {
    return folded(first) == folded(second);
}

}  // namespace velko
