#pragma once

#include "app/model/BadgeRecord.h"
#include "engine/display/FlipCard.h"

namespace velko {

class ResourceManager;

/// A badge card with both its sides, centred on its origin. Each tap turns it over.
class Award : public FlipCard {
public:
    /// `index` is the card's position in the album.
    Award(const ResourceManager& resources, BadgeRecord record, int index)
        : _resources(resources), _record(std::move(record)), _index(index) {}

    /// Lets it fall from above the screen, turning once, to land face up.
    void dropTo(Point place);

protected:
    void build() override;

private:
    void ignoreTouchesDuring(Tween& movement);

    const ResourceManager& _resources;
    BadgeRecord _record;
    int _index;
};

}  // namespace velko
