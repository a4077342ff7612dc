#pragma once

#include "app/model/BadgeRecord.h"
#include "engine/display/Node.h"

namespace velko {

class ResourceManager;

/// A stage on which one card of the album is presented. It covers the album until its close button removes
/// it.
class PodiumAnimation : public Node {
public:
    /// `index` is the card's position in the album.
    PodiumAnimation(const ResourceManager& resources, BadgeRecord record, int index)
        : _resources(resources), _record(std::move(record)), _index(index) {}

protected:
    void build() override;

private:
    const ResourceManager& _resources;
    BadgeRecord _record;
    int _index;
};

}  // namespace velko
