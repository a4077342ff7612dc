#pragma once

#include "app/model/BadgeRecord.h"
#include "engine/display/Node.h"

namespace velko {

/// A badge card with both its sides, centred on its origin. Each tap turns it over.
class Award : public Node {
public:
    /// `index` is the card's position in the album.
    Award(BadgeRecord record, int index) : _record(std::move(record)), _index(index) {}

    /// Lets it fall from above the screen, turning once, to land face up.
    void dropTo(Point place);

protected:
    void build() override;

private:
    /// Takes no touches meanwhile. Angle 0 shows the back, and ±π the face.
    void turnTo(double angle, Seconds duration);
    void showAngle(double angle);

    BadgeRecord _record;
    int _index;
    Ptr<Node> _face;
    Ptr<Node> _back;
};

}  // namespace velko
