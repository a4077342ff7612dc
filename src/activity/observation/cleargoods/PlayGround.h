#pragma once

#include "Shelves.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"

namespace velko::cleargoods {

/// The goods' pictures, one a kind, in an order that every deal of the activity takes further round.
struct Kinds {
    std::vector<Texture> itemTextures = textures("item_");
    std::size_t next = 0;
};

/// One of the goods, standing on its seat; its position is the middle of its foot.
class Item : public Image {
public:
    Item(Texture texture, int kind) : Image(std::move(texture)), kind(kind) {}

    int kind;
    Seat seat;
};

/// The shelves as they show, and the drags that move goods from seat to seat. It reports each shelf sold out
/// as a step, and the layout as the level once no item is left.
class PlayGround : public Node {
public:
    static constexpr double GAP_X = 70;
    static constexpr double OFFSET_Y = -20;

    /// Deals a layout on shelves of cols × rows; the board must be empty.
    void init(int cols, int rows);
    void clearGame();

    const Shelves& shelves() const { return _shelves; }
    const std::vector<Ptr<Item>>& items() const { return _items; }
    Point seatPosition(const Seat& seat) const;
    Size tileSize() const { return _tile; }

private:
    void build() override;
    void addItem(int kind, const Texture& texture, const Seat& seat);
    void checkShelfComplete(Item& item);
    void refuse(Item& item);
    void checkShelfIsFull(Item& item);
    void open() { setTouchable(true); }

    Shelves _shelves;
    Size _tile;
    std::vector<Ptr<Item>> _items;
    Ptr<Image> _shelf;
    Ptr<Node> _soldoutContainer;
    Ptr<Node> _itemContainer;
};

}  // namespace velko::cleargoods
