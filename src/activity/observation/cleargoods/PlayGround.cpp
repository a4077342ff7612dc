/*
 * Turns drags into moves on a Shelves model and animates what that model decides. init() deals the
 * model and stands an item on each dealt seat; a drop runs checkShelfComplete(), which ends in
 * refuse() or in a move followed by checkShelfIsFull(). Touch is off for the whole board from the
 * drop until the resulting tween has ended, so one move is settled before the next begins.
 * Item::seat links picture and model and has to change with every move.
 */
#include "PlayGround.h"

#include "activity/common/Drag.h"
#include "app/view/base/BaseGame.h"
#include "app/view/base/GameFolder.h"

namespace velko::cleargoods {
namespace {

constexpr Seconds ANIM_TIME = 0.5s;
constexpr Seconds MOVE_TIME = ANIM_TIME * 0.6;
// The unit stands out from the shop behind it; a filter's spill is no part of its bounds.
constexpr Filter UNIT_SHADOW = Filter::dropShadow({0, 12}, 16, 0.5);

}  // namespace

void PlayGround::build() {
    _shelf = add<Image>({.touchable = false}, "shelf");
    _tile = _shelf->bounds().size();
    _shelf->setFilter(UNIT_SHADOW);
    _soldoutContainer = add<Node>({.touchable = false});
    _itemContainer = add<Node>();
}

// Orders 0, 1 and 2 give 70 left of the shelf's middle, the middle itself and 70 right of it. The
// y lies 20 above the shelf's lower edge and is where the item's foot goes.
Point PlayGround::seatPosition(const Seat& seat) const {
    const double middle = seat.shelf.col * _tile.width + std::floor(_tile.width / 2);
    return {middle + (seat.order - 1) * GAP_X, (seat.shelf.row + 1) * _tile.height + OFFSET_Y};
}

void PlayGround::init(int cols, int rows) {
    _soldoutContainer->removeChildren();
    _shelf->tile({cols * _tile.width, rows * _tile.height});
    _shelves = Shelves(cols, rows, rng());
    Kinds& kinds = sharedByActivity<Kinds>();
    std::vector<Texture> pictures;
    for (int kind = 0; kind < _shelves.kinds(); ++kind) {
        // The counter runs on across deals: if one deal used pictures 0 to 2, the next starts at
        // 3, and the modulo wraps at the end of the list.
        pictures.push_back(kinds.itemTextures.at(kinds.next++ % kinds.itemTextures.size()));
    }
    for (const Seat& seat : _shelves.dealt())
        addItem(_shelves.at(seat), pictures.at(_shelves.at(seat)), seat);
    open();
}

void PlayGround::addItem(int kind, const Texture& texture, const Seat& seat) {
    const auto item = _itemContainer->add<Item>(texture, kind);
    item->seat = seat;
    item->place({.at = seatPosition(seat), .anchor = BOTTOM_CENTER});
    Item& good = *item;
    makeDraggable(good, {.onPick = [] { playSound(SOUND_SELECT); },
                         .onDrop =
                             [this, &good] {
                                 checkShelfComplete(good);
                                 return std::optional<Point>{};
                             },
                         .returns = false});
    _items.push_back(item);
}

void PlayGround::checkShelfComplete(Item& item) {
    setTouchable(false);
    const double middle = item.y() - item.height() / 2;
    // floor matters left of and above the unit: -0.3 becomes -1 and is refused below, whereas the
    // cast alone would make it 0, a real shelf.
    const Cell shelf{static_cast<int>(std::floor(item.x() / _tile.width)),
                     static_cast<int>(std::floor(middle / _tile.height))};
    if (shelf.col < 0 || shelf.row < 0 || shelf.col >= _shelves.cols() || shelf.row >= _shelves.rows())
        return refuse(item);
    // The model still has the item on its old seat here, so a drop back on its own full shelf is
    // refused. A sold out shelf has no EMPTY seat and refuses as well.
    const std::optional<Seat> seat = _shelves.emptySeat(shelf);
    if (!seat) return refuse(item);
    _shelves.move(item.seat, *seat);
    item.seat = *seat;
    playSound(SOUND_SHUFFLE);
    tween(item, MOVE_TIME).moveTo(seatPosition(*seat)).ease(ease::linear).then([this, &item] {
        checkShelfIsFull(item);
    });
}

void PlayGround::refuse(Item& item) {
    playSound(SOUND_WRONG);
    tween(item, ANIM_TIME).moveTo(seatPosition(item.seat)).ease(ease::elasticOut).then([this] { open(); });
}

void PlayGround::checkShelfIsFull(Item& item) {
    const Cell shelf = item.seat.shelf;
    if (!_shelves.isSoldOut(shelf)) return open();
    bubble(UPDATE_SCORE, {SUCCESS});
    _shelves.sellOut(shelf);
    std::vector<Ptr<Item>> sold;
    std::erase_if(_items, [&](const Ptr<Item>& good) {
        if (good->seat.shelf != shelf) return false;
        sold.push_back(good);
        return true;
    });
    for (std::size_t i = 0; i < sold.size(); ++i) {
        Item& good = *sold[i];
        good.setTouchable(false);
        // Only the last tween carries on, so the level is reported once. Touch then stays off
        // until init() opens the board again.
        const bool last = i + 1 == sold.size();
        tween(good, ANIM_TIME).moveTo({}).to(ALPHA, 0).ease(ease::linear).then([this, &good, last] {
            good.removeFromParent();
            if (!last) return;
            if (_items.empty()) return bubble(LEVEL_COMPLETE, {SUCCESS});
            open();
        });
    }
    _soldoutContainer
        ->add<Image>({.at = {shelf.col * _tile.width + std::floor(_tile.width / 2),
                             shelf.row * _tile.height + std::floor(_tile.height / 2)},
                      .anchor = CENTER},
                     "sold_out")
        ->setAlpha(0);
    tween(*_soldoutContainer->children().back(), ANIM_TIME).to(ALPHA, 1);
}

void PlayGround::clearGame() {
    _soldoutContainer->removeChildren();
    _itemContainer->removeChildren();
    _items.clear();
}

}  // namespace velko::cleargoods
