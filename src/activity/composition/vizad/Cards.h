#pragma once

#include "engine/display/Image.h"
#include "engine/display/Text.h"

namespace velko::vizad {

/// The basket, with the number that two trays must make. It turns and scales about its middle.
class ProblemCard : public Node {
public:
    int value() const { return _value; }
    void setValue(int value);

private:
    void build() override;

    int _value = 0;
    Ptr<Text> _text;
};

/// A tray of fruit, laid out five to a row, with no numeral: the player counts. It turns and scales about
/// its middle.
class NumberCard : public Node {
public:
    static constexpr Size SIZE{300, 240};

    int value() const { return _value; }
    /// Shows `value` pieces of the fruit that the level picks.
    void update(int value, int level);
    void setPicked(bool picked);
    bool picked() const { return filter().has_value(); }

private:
    void build() override;

    int _value = 0;
    Ptr<Node> _items;
};

}  // namespace velko::vizad
