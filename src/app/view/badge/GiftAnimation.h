#pragma once

#include <vector>

#include "engine/display/Node.h"

namespace velko {

/// Three honeypots gather and give way to a gift, which flies to the album. It removes itself.
class GiftAnimation : public Node {
public:
    GiftAnimation(Point destPoint, Action onLanded) : _destPoint(destPoint), _onLanded(std::move(onLanded)) {}

protected:
    void build() override;

private:
    struct Honeypot {
        Ptr<Node> picture;
        Point offScreen;
    };

    void flyHoneypotsIn();
    void twinkle();
    void reveal();
    void flyGiftAway();
    void close();

    Point _destPoint;
    Action _onLanded;
    Ptr<Node> _veil;
    std::vector<Honeypot> _honeypots;
    Ptr<Node> _gift;
    Ptr<Node> _twinkle;
};

}  // namespace velko
