#pragma once

#include "engine/display/Image.h"

namespace velko::bunnyhop2 {

inline constexpr std::string_view PUMPKIN = "pumpkin_0";
inline constexpr std::array<std::string_view, 5> FOODS{"item1_0", "item2_0", "item3_0", "item4_0", "item5_0"};

/// A floating island, with its origin at the middle of its top edge.
class Island : public Node {
public:
    Island();

    /// Stands a wobbling picture on it.
    void hold(std::string_view item);
    /// Takes that away, if there is one.
    void conceal();

private:
    Ptr<Image> _item;
};

}  // namespace velko::bunnyhop2
