#pragma once

#include "engine/display/Node.h"

namespace velko {

class ResourceManager;

/// The back of a badge card: a landmark with its country, for parent and child to talk about.
class CardBack : public Node {
public:
    /// The landmarks follow each other by `index`, the card's position in the album; they and their countries
    /// are of `resources`.
    CardBack(const ResourceManager& resources, int index) : _resources(resources), _index(index) {}

protected:
    void build() override;

private:
    const ResourceManager& _resources;
    int _index;
};

}  // namespace velko
