#pragma once

#include <string>

#include "engine/Engine.h"

namespace velko {
class Text;
}  // namespace velko

namespace velko::zudavozi {

inline constexpr double BLOCK_SIZE = 96;
/// The width of one letter of a word bar, and its height.
inline constexpr double BAR_LETTER = 38;

/// A tile with one letter. The tiles take the block pictures in turn, across the whole activity.
class LetterBlock : public Node {
public:
    explicit LetterBlock(char32_t letter) : _letter(letter) {}

    char32_t letter() const { return _letter; }
    Cell cell() const { return _cell; }
    /// Also stands it there.
    void setCell(Cell cell);
    bool locked() const { return _locked; }
    /// Greys it for good.
    void lock();

private:
    void build() override;

    char32_t _letter;
    Cell _cell;
    bool _locked = false;
};

/// A word to spell, one framed letter after another.
class WordBar : public Node {
public:
    explicit WordBar(std::u32string word) : _word(std::move(word)) {}

    const std::u32string& word() const { return _word; }

private:
    void build() override;

    std::u32string _word;
};

}  // namespace velko::zudavozi
