#pragma once

#include "engine/display/Node.h"

namespace velko {

/// Two faces, of which the one turned to the viewer shows. It turns about the vertical line through its
/// origin, by `flip` or by any tween of `TURN`. Put pictures into the faces as each should look when it
/// shows: `card->front().add<Image>({.anchor = CENTER}, "fish")`.
class FlipCard : public Node {
public:
    enum class Side { front, back };

    explicit FlipCard(Side side = Side::front) : _side(side) {}

    Node& front() { return *_front; }
    Node& back() { return *_back; }

    /// The side that `show` or `flip` last asked for, even while the card is still on its way there.
    Side side() const { return _side; }
    /// At once; it ends the card's tweens.
    void show(Side side);
    /// Turns the other side up; a flip that is under way turns back.
    Tween& flip(Seconds duration = 0.5s);

protected:
    void build() override;
    void onTurned() override;

private:
    Side _side;
    Ptr<Node> _front;
    Ptr<Node> _back;
};

}  // namespace velko
