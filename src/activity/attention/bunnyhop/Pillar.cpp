/*
 * Builds a column's log and holds the item that stands on it.
 */
#include "Pillar.h"

namespace velko::bunnyhop {
namespace {

constexpr double SEAT_HEIGHT = 30;
constexpr Borders UNSTRETCHED{.top = 60};

}  // namespace

Pillar::Pillar(Tile type, int height) : _type(type) {
    // A gap is still a node, so that it keeps its place in the row.
    if (type == Tile::gap) return;
    const auto log = add<Image>({.anchor = TOP_CENTER}, "pillar_1");
    log->nineSlice({log->width(), height}, UNSTRETCHED);
}

void Pillar::seat(Ptr<Image> item) {
    _item = std::move(item);
    _item->place({.at = {0, SEAT_HEIGHT}, .anchor = BOTTOM_CENTER});
    addChild(_item);
}

// An item must have been seated, as _item is dereferenced.
void Pillar::consume() {
    tween(*_item, 0.5s).scaleTo(0.1).to(ALPHA, 0).to(Y, -2 * _item->height());
}

}  // namespace velko::bunnyhop
