/*
 * Turns the word list's text into playable words, and checks a handful of letters against a word
 * with repeated letters counted.
 */
#include "WordList.h"

#include <algorithm>

#include "activity/common/Words.h"
#include "text/Utf8.h"

namespace velko::zizavida2 {

std::vector<std::string> readDictionary(std::string_view text) {
    std::vector<std::string> words;
    for (const std::u32string& word : splitWords(text, U'\n')) {
        // The length is taken before encoding, so a letter of several bytes counts once.
        if (std::ssize(word) >= MIN_WORDS_LENGTH) words.push_back(lowerCase(text::utf8(word)));
    }
    return words;
}

std::vector<std::string> missingLetters(const std::vector<std::string>& letters, std::string_view word) {
    // Letters are struck from this copy as they match: a, n, n against "anna" leaves the second a
    // missing.
    std::vector<std::string> unused = letters;
    std::vector<std::string> missing;
    for (std::string& letter : lettersOf(word)) {
        const auto found = std::ranges::find(unused, letter);
        if (found == unused.end()) {
            missing.push_back(std::move(letter));
        } else {
            unused.erase(found);
        }
    }
    return missing;
}

bool spells(const std::vector<std::string>& letters, std::string_view word) {
    // Surplus letters are not reported as missing, so the counts must agree too.
    return letters.size() == lettersOf(word).size() && missingLetters(letters, word).empty();
}

}  // namespace velko::zizavida2
