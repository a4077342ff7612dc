#pragma once

#include "activity/common/IsoItem.h"
#include "engine/Grid.h"

namespace velko {

/// One ground tile of an isometric board. It knows the pieces that stand on it, but does not show them.
class IsoTile : public Node {
public:
    explicit IsoTile(Cell cell) : _cell(cell) {}

    Cell cell() const { return _cell; }

    /// Shows this picture in place of the last, centred and then moved by `offset`.
    void changeGround(Ptr<Image> ground, Point offset = {});

    const std::vector<Ptr<IsoItem>>& items() const { return _items; }
    void addItem(Ptr<IsoItem> item) { _items.push_back(std::move(item)); }

    /// Of a piece that was added twice, the later entry goes.
    void removeItem(const Ptr<IsoItem>& item);

private:
    Cell _cell;
    Ptr<Image> _ground;
    std::vector<Ptr<IsoItem>> _items;
};

}  // namespace velko
