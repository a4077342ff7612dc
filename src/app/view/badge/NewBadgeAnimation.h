#pragma once

#include <vector>

#include "app/model/BadgeRecord.h"
#include "engine/display/Node.h"

namespace velko {

/// Spins new badges in side by side and then flies them to the album. It removes itself.
class NewBadgeAnimation : public Node {
public:
    NewBadgeAnimation(std::vector<BadgeRecord> badges, Point destPoint, Action onEnd)
        : _badges(std::move(badges)), _destPoint(destPoint), _onEnd(std::move(onEnd)) {}

protected:
    void build() override;

private:
    std::vector<BadgeRecord> _badges;
    Point _destPoint;
    Action _onEnd;
};

}  // namespace velko
