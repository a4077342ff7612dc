#pragma once

#include "engine/display/Text.h"

namespace velko::galaxypals {

/// A piece that shows a number.
class Numbered : public Node {
public:
    int value() const { return _value; }
    void setValue(int value) {
        _value = value;
        _text->setText(std::to_string(value));
    }

protected:
    /// To be called once, after the pictures that lie under the number have been added.
    void addNumber(Point center) { _text = add<Text>({.at = center, .anchor = CENTER}, "", STYLE); }

private:
    static constexpr TextStyle STYLE{.size = 48, .color = WHITE, .box = {70, 70}};

    int _value = 0;
    Ptr<Text> _text;
};

}  // namespace velko::galaxypals
