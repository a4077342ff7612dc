#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velko::bake {

/// A fault in a score; the reader of the file adds the file's name.
struct NotationError : std::runtime_error {
    NotationError(int line, const std::string& message) : std::runtime_error(message), line(line) {}

    int line;
};

/// One word of a score and the line that it stands on.
struct Word {
    std::string text;
    int line = 0;

    /// Throws a NotationError that quotes the word before the complaint.
    [[noreturn]] void reject(const std::string& complaint) const;

    /// The word as a number, which must lie within the limits.
    double number(double lowest, double highest) const;

    /// The parts between separators, empty ones included.
    std::vector<Word> split(std::string_view separator) const;
};

using Words = std::vector<Word>;

/// The words of one line, up to its comment. Brackets, bar lines and colons need no blanks around them.
Words wordsOf(const std::string& text, int line);

}  // namespace velko::bake
