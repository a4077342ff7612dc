// Writes the word list of the game from hunspell-ko: the everyday nouns of two to four syllables.
//
//     make_words ko.aff ko.dic unsuitable.txt dictionary.txt
//
// A noun is a stem that takes particles (flag 9 of the affix file) and is no bound noun or counter, which
// carry flag 13 too, as 곳 and 개 do. An everyday one begins or ends at least two longer words of the
// dictionary, as 나무 does in 소나무 and 나무꾼; rare and learned words seldom do. Words that a child should
// not be shown are left out.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr std::size_t MIN_SYLLABLES = 2;
constexpr std::size_t MAX_SYLLABLES = 4;
constexpr int MIN_COMPOUNDS = 2;
constexpr auto PARTICLES_FLAG = "9";
constexpr auto BOUND_NOUN_FLAG = "13";

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
    return parts;
}

std::u32string decode(const std::string& text) {
    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t character = length == 1 ? byte : byte & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < text.size(); ++k)
            character = (character << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        characters.push_back(character);
        i += length;
    }
    return characters;
}

std::string encode(const std::u32string& characters) {
    std::string text;
    for (const char32_t c : characters) {
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else if (c < 0x800) {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            text += static_cast<char>(0xE0 | (c >> 12));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

/// Joins leading consonants, vowels and trailing consonants into syllables, as the dictionary spells them
/// apart.
std::u32string composeHangul(const std::u32string& letters) {
    std::u32string syllables;
    for (const char32_t c : letters) {
        if (!syllables.empty()) {
            const char32_t last = syllables.back();
            if (last >= 0x1100 && last <= 0x1112 && c >= 0x1161 && c <= 0x1175) {
                syllables.back() = 0xAC00 + ((last - 0x1100) * 21 + (c - 0x1161)) * 28;
                continue;
            }
            if (last >= 0xAC00 && last <= 0xD7A3 && (last - 0xAC00) % 28 == 0 && c >= 0x11A8 && c <= 0x11C2) {
                syllables.back() = last + (c - 0x11A7);
                continue;
            }
        }
        syllables.push_back(c);
    }
    return syllables;
}

bool allSyllables(const std::u32string& word) {
    for (const char32_t c : word) {
        if (c < 0xAC00 || c > 0xD7A3) return false;
    }
    return true;
}

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The flag sets that the dictionary names by number, from 1.
std::vector<std::set<std::string>> flagAliases(const std::string& affixes) {
    std::vector<std::set<std::string>> aliases;
    bool counted = false;
    for (const std::string& line : split(affixes, '\n')) {
        if (!line.starts_with("AF ")) continue;
        if (!counted) {
            counted = true;  // the first line gives the number of aliases
            continue;
        }
        const std::vector<std::string> fields = split(line.substr(3), ' ');
        const std::vector<std::string> flags = split(fields.at(0), ',');
        aliases.emplace_back(flags.begin(), flags.end());
    }
    return aliases;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: make_words AFFIXES DICTIONARY UNSUITABLE OUTPUT\n";
        return 2;
    }
    try {
        const auto aliases = flagAliases(readAll(argv[1]));
        std::vector<std::string> lines = split(readAll(argv[2]), '\n');
        if (lines.empty()) throw std::runtime_error("the dictionary is empty");
        lines.erase(lines.begin());  // the number of entries

        std::set<std::string> unsuitable;
        for (const std::string& line : split(readAll(argv[3]), '\n')) {
            if (!line.empty() && !line.starts_with('#')) unsuitable.insert(line);
        }

        std::set<std::u32string> nouns;
        std::map<std::u32string, int> compounds;
        for (const std::string& line : lines) {
            const std::size_t slash = line.find('/');
            const std::u32string word = composeHangul(decode(line.substr(0, slash)));
            if (!allSyllables(word)) continue;
            for (std::size_t length = MIN_SYLLABLES; length < word.size(); ++length) {
                ++compounds[word.substr(0, length)];
                ++compounds[word.substr(word.size() - length)];
            }
            if (slash == std::string::npos || word.size() < MIN_SYLLABLES || word.size() > MAX_SYLLABLES)
                continue;
            const std::string flag = line.substr(slash + 1);
            std::size_t alias = 0;
            try {
                alias = std::stoul(flag);
            } catch (const std::exception&) {
                continue;
            }
            if (alias == 0 || alias > aliases.size()) continue;
            const std::set<std::string>& flags = aliases[alias - 1];
            if (flags.contains(PARTICLES_FLAG) && !flags.contains(BOUND_NOUN_FLAG)) nouns.insert(word);
        }

        std::string list;
        int count = 0;
        for (const std::u32string& noun : nouns) {
            const std::string word = encode(noun);
            if (compounds[noun] < MIN_COMPOUNDS || unsuitable.contains(word)) continue;
            list += word + '\n';
            ++count;
        }
        if (count < 1000)
            throw std::runtime_error("only " + std::to_string(count) + " words: not this dictionary");

        // Written whole or not at all, since two builds may make it at once.
        const std::filesystem::path output = argv[4];
        const std::filesystem::path part = output.string() + ".part" + std::to_string(::getpid());
        std::ofstream(part, std::ios::binary) << list;
        std::filesystem::rename(part, output);
    } catch (const std::exception& error) {
        std::cerr << "make_words: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
