#pragma once

#include <vector>

#include "app/model/BadgeRecord.h"
#include "engine/display/Node.h"

namespace velko {

class ResourceManager;

/// Spins new badges in side by side and then flies them to the album. It removes itself.
class NewBadgeAnimation : public Node {
public:
    /// Their texts are of `resources`.
    NewBadgeAnimation(const ResourceManager& resources, std::vector<BadgeRecord> badges, Point destPoint,
                      Action onEnd)
        : _resources(resources),
          _badges(std::move(badges)),
          _destPoint(destPoint),
          _onEnd(std::move(onEnd)) {}

protected:
    void build() override;

private:
    const ResourceManager& _resources;
    std::vector<BadgeRecord> _badges;
    Point _destPoint;
    Action _onEnd;
};

}  // namespace velko
