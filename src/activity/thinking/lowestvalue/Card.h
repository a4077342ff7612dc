#pragma once

#include "Deal.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"

namespace velko::lowestvalue {

/// The right icon of a card has risen and gone.
inline constexpr Event<> HIDE_CARD{"hide_card"};

/// A picture card with a number or a syllable on it, and a sign for the order of touching. Its origin is its
/// centre.
class Card : public Node {
public:
    explicit Card(Texture picture) : _picture(std::move(picture)) {}

    void update(int value, GameType gameType = GAMETYPE_DIGIT, Sorting sorting = SORT_ASC);
    /// A right card takes no more touches, and sends `HIDE_CARD` when its icon has gone.
    void reveal(bool isCorrect);

    int value() const { return _value; }
    const Text& label() const { return *_label; }
    /// The whole picture takes touches.
    std::optional<Rect> content() const override { return _area; }

private:
    void build() override;
    void run(Image& icon, bool hidesCard);

    Texture _picture;
    Rect _area;
    int _value = 0;
    Ptr<Text> _label;
    Ptr<Image> _ascending;
    Ptr<Image> _descending;
    Ptr<Image> _correct;
    Ptr<Image> _wrong;
};

}  // namespace velko::lowestvalue
