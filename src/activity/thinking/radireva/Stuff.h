#pragma once

#include "Level.h"
#include "engine/display/Text.h"

namespace velko::radireva {

/// One card of the inventory: an item, and how many of it are left.
class Stuff : public Node {
public:
    static constexpr double STUFF_SIZE = 160;

    Stuff(Code type, int quantity);

    Code type() const { return _type; }
    int quantity() const { return _quantity; }
    void setQuantity(int quantity);
    bool selected() const { return filter().has_value(); }
    void setSelected(bool selected);

private:
    Code _type;
    int _quantity = 0;
    Ptr<Text> _label;
};

}  // namespace velko::radireva
