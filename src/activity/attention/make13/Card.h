#pragma once

#include "Solitaire.h"
#include "engine/display/Node.h"

namespace velko::make13 {

inline constexpr int CARD_WIDTH = 90;
inline constexpr int CARD_HEIGHT = 128;

/// A playing card, face up, with a glowing frame while it is selected and a shade while it is covered.
class Card : public Node {
public:
    explicit Card(Face face);

    void setSelected(bool selected) { _frame->setVisible(selected); }
    /// Shaded while other cards lie over it.
    void setCovered(bool covered) { _shade->setVisible(covered); }
    bool isCovered() const { return _shade->visible(); }

private:
    Ptr<Node> _frame;
    Ptr<Node> _shade;
};

}  // namespace velko::make13
