#include "WordList.h"

#include <algorithm>

#include "activity/common/Words.h"
#include "engine/Utf8.h"

namespace velko::zizavida2 {
namespace {

char32_t lowerCase(char32_t letter) {
    return letter >= U'A' && letter <= U'Z' ? letter - U'A' + U'a' : letter;
}

}  // namespace

std::vector<std::string> readDictionary(std::string_view text) {
    std::vector<std::string> words;
    for (std::u32string word : splitWords(text, U'\n')) {
        if (std::ssize(word) < MIN_WORDS_LENGTH) continue;
        std::ranges::transform(word, word.begin(), lowerCase);
        words.push_back(utf8(word));
    }
    return words;
}

std::vector<std::string> lettersOf(std::string_view word) {
    std::vector<std::string> letters;
    for (const char32_t character : codePoints(word)) letters.push_back(utf8(character));
    return letters;
}

std::string upperCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return text;
}

std::vector<std::string> missingLetters(const std::vector<std::string>& letters, std::string_view word) {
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
    return letters.size() == lettersOf(word).size() && missingLetters(letters, word).empty();
}

}  // namespace velko::zizavida2
