#pragma once

#include <string>

#include "engine/display/Shape.h"
#include "engine/display/Text.h"

namespace velko::wordsearch {

/// One word of the list beside the grid, which turns blue once it is found.
class TextCard : public Node {
public:
    static constexpr Size SIZE{280, 56};

    explicit TextCard(std::u32string word) : _word(std::move(word)) {}

    const std::u32string& word() const { return _word; }
    bool isFound() const { return _found; }
    /// Shows it as found.
    void update();

private:
    void build() override;
    void paint(Color plate, Color ink);

    std::u32string _word;
    bool _found = false;
    Ptr<Shape> _plate;
    Ptr<Text> _text;
};

}  // namespace velko::wordsearch
