#pragma once

#include "engine/display/Image.h"
#include "engine/display/Shape.h"
#include "engine/display/Text.h"

namespace velko::colormatch {

/// The side of a card's square, which takes its touches.
inline constexpr double CARD_SIZE = 256;

/// A furry animal of one colour above a speech bubble with a colour word. Its pivot is its centre.
class Card : public Node {
public:
    static constexpr double CALLOUT_HEIGHT = 96;
    static constexpr double CALLOUT_ROUNDNESS = 16;

    /// Shows another word, written as `text`, on another body, stops all that the card was doing and lets it
    /// take touches.
    void update(int word, std::string_view text, Texture body, bool isCorrect);
    /// Takes no touches from now on.
    void reveal() { setTouchable(false); }

    int word() const { return _word; }
    bool isCorrect() const { return _isCorrect; }
    /// Touches that begin on it speak the word rather than pick the card.
    const Node& bubble() const { return *_bubble; }

private:
    void build() override;

    int _word = 0;
    bool _isCorrect = false;
    Ptr<Image> _body;
    Ptr<Shape> _bubble;
    Ptr<Text> _label;
};

}  // namespace velko::colormatch
