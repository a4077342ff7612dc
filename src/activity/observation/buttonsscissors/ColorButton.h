#pragma once

#include <array>

#include "engine/display/Image.h"

namespace velko::buttonsscissors {

/// One cell's button, sewn on with red thread. Its position is the middle of its cell. The thread stays when
/// the button is cut, and shows on empty cells too.
class ColorButton : public Node {
public:
    /// The tint of each button colour.
    static constexpr std::array<Color, 6> BUTTON_COLORS{0xFFFF00, 0x92981B, 0xFF8080,
                                                        0x71B8FF, 0xB871FF, 0xBA7474};

    /// A button of that colour, or a bare thread for `Board::EMPTY`.
    void init(int type);
    /// Cuts the button off.
    void unlock();
    void setSelected(bool selected);

    /// The colour, or `Board::EMPTY` once cut.
    int type() const { return _type; }
    bool selected() const { return _highlight->visible(); }

private:
    void build() override;

    int _type = -1;
    Ptr<Image> _highlight;
    Ptr<Image> _button;
    Ptr<Image> _thread;
};

}  // namespace velko::buttonsscissors
