#pragma once

#include "PillarSource.h"
#include "engine/display/Clip.h"

namespace velko::bunnyhop {

/// The width of a column.
inline constexpr int TILE_SIZE = 128;

/// One column of the row, with its origin at the middle of its top edge.
class Pillar : public Node {
public:
    Pillar(Tile type, int height);

    Tile type() const { return _type; }
    /// Stands the food or the fire on it.
    void seat(Ptr<Image> item);
    /// Lets the food float away.
    void consume();

private:
    Tile _type;
    Ptr<Image> _item;
};

}  // namespace velko::bunnyhop
