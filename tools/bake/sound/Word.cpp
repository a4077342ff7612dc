/*
 * Cuts a line of a score into words that remember their line number, so that a complaint about a
 * word, or about a part of it, can name its place.
 */
#include "bake/sound/Word.h"

#include <charconv>
#include <regex>
#include <sstream>

namespace velko::bake {

void Word::reject(const std::string& complaint) const {
    throw NotationError(line, '"' + text + "\" " + complaint);
}

double Word::number(double lowest, double highest) const {
    double value = 0;
    const char* const end = text.data() + text.size();
    // Parsing must reach the end of the word, so 1.5x is rejected, as is an empty word.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error == std::errc() && stop == end && value >= lowest && value <= highest) return value;

    std::ostringstream complaint;
    complaint << "is not a number from " << lowest << " to " << highest;
    reject(complaint.str());
}

Words Word::split(std::string_view separator) const {
    Words parts;
    std::size_t begin = 0;
    for (std::size_t end; (end = text.find(separator, begin)) != text.npos; begin = end + separator.size()) {
        parts.push_back({text.substr(begin, end - begin), line});
    }
    parts.push_back({text.substr(begin), line});
    return parts;
}

Words wordsOf(const std::string& text, int line) {
    // Quoted texts and words such as )x3 are tried first, or the later alternatives would break
    // them up.
    static const std::regex WORD(R"("[^"]*"|\)x\d+|[\[\]()|:]|[^\s\[\]()|:]+)");
    Words words;
    for (std::sregex_iterator match(text.begin(), text.end(), WORD), end; match != end; ++match) {
        // Only a word that begins with the sign ends the line, so c#4 stays whole.
        if (match->str().starts_with('#')) break;
        words.push_back({match->str(), line});
    }
    return words;
}

}  // namespace velko::bake
