/*
 * Swaps a tile's ground picture and takes pieces off its list, where removing a piece that is not
 * listed changes nothing.
 */
#include "activity/common/IsoTile.h"

namespace velko {

void IsoTile::changeGround(Ptr<Image> ground, Point offset) {
    if (_ground) _ground->removeFromParent();
    _ground = std::move(ground);
    _ground->setAnchor(CENTER);
    _ground->moveBy(offset);
    addChild(_ground);
}

void IsoTile::removeItem(const Ptr<IsoItem>& item) {
    const auto entry = std::find(_items.rbegin(), _items.rend(), item);
    // A reverse iterator's `base()` lies one place after its element, so `std::prev` reaches the
    // entry that was found.
    if (entry != _items.rend()) _items.erase(std::prev(entry.base()));
}

}  // namespace velko
