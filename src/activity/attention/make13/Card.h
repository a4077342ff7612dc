#pragma once

#include "Solitaire.h"
#include "engine/display/Node.h"

namespace velko::make13 {

inline constexpr int CARD_WIDTH = 90;
inline constexpr int CARD_HEIGHT = 128;

/// A playing card, face up, with a glowing frame while it is selected.
class Card : public Node {
public:
    explicit Card(Face face);

    void setSelected(bool selected) { _frame->setVisible(selected); }

private:
    Ptr<Node> _frame;
};

}  // namespace velko::make13
