#pragma once

#include "activity/common/DepthOrder.h"
#include "engine/display/Image.h"

namespace velko {

/// A piece on an isometric board.
class IsoItem : public Node {
public:
    /// Adds a picture, centred on the piece's position.
    Ptr<Image> createItem(Texture texture) { return add<Image>({.anchor = CENTER}, std::move(texture)); }

    Footprint footprint;
};

/// Sorts the pieces by depth and makes them the first children of their layer, so its others stay on top.
template <std::derived_from<IsoItem> Piece>
void sortAllItems(std::vector<Ptr<Piece>>& pieces, Node& layer) {
    sortByDepth(pieces, behindIsometrically);
    for (std::size_t index = 0; index < pieces.size(); ++index) layer.addChildAt(pieces[index], index);
}

}  // namespace velko
