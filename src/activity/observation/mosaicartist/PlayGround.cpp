/*
 * Shows one mosaic and turns drags into moves on it: `init` lays holders and locked tiles and
 * schedules the tray, then each drag runs from `pick` through `carry` to `drop`, which ends in
 * `goBack` or `judge`. `_mosaic` holds the rules and each tile's `cell` mirrors where it stands,
 * so both change together. Tiles and holder pictures go back to pools for the next mosaic. Delayed
 * work is split over three scopes, so that `stop` can end a round without losing the report of a
 * finished one.
 */
#include "PlayGround.h"

#include "app/view/base/BaseGame.h"
#include "app/view/base/GameFolder.h"
#include "engine/input/Touch.h"

namespace velko::mosaicartist {
namespace {

constexpr Seconds FADE_STEP = 0.02s;
constexpr Seconds HOLDER_FADE_DELAY = 0.1s;

// In the coordinates that both layers share: row 1, column 2 gives (256, 128).
Point cornerOf(Cell cell) {
    return {static_cast<double>(cell.col * TILE_SIZE), static_cast<double>(cell.row * TILE_SIZE)};
}

}  // namespace

void PlayGround::build() {
    _frame = add<Quad>({.alpha = 0}, Size{TILE_SIZE, TILE_SIZE});
    _holderLayer = add<Node>({.touchable = false});
    _tileLayer = add<Node>();
}

void PlayGround::standOn(Ptr<Node> board, Ptr<Node> tray) {
    _boardPicture = std::move(board);
    _trayPicture = std::move(tray);
}

void PlayGround::init(const Plan& plan) {
    // Comes first because it hides both pictures and refills the pools that the loops below draw
    // from.
    clear();
    _boardPicture->setVisible(true);
    _moves = 0;
    _mosaic = Mosaic(plan);
    // The two extra rows are the empty one and the tray's, so a 3 by 3 plan gives 384 by 640.
    _frame->setSize(
        {static_cast<double>(plan.cols * TILE_SIZE), static_cast<double>((plan.rows + 2) * TILE_SIZE)});
    for (const Cell holder : plan.holders) {
        Ptr<Node> picture;
        if (_holderPool.empty()) {
            picture = make<Image>("mosaic_holder");
        } else {
            // Once out of the pool a holder is kept by its layer, which is why `clear` and
            // `fadeOut` gather holders from the layer's children.
            picture = std::move(_holderPool.front());
            _holderPool.erase(_holderPool.begin());
        }
        _holderLayer->addChild(picture);
        picture->setPosition(cornerOf(holder));
    }
    for (const Fixture& fixture : plan.fixtures) {
        const Ptr<Tile> tile = takeTile();
        tile->init(fixture.sides, true);
        // Must follow the tile's `init`, which resets `cell`.
        tile->cell = fixture.cell;
        tile->place({.at = cornerOf(fixture.cell), .touchable = false});
    }
    _round.after(TRAY_DELAY, [this] { layTray(); });
}

Ptr<Tile> PlayGround::takeTile() {
    Ptr<Tile> tile;
    if (_tilePool.empty()) {
        tile = make<Tile>();
        // The listeners hold a plain reference, so a tile does not keep itself alive. They are
        // attached once, at creation; adding them again on reuse would handle each touch twice.
        Tile& piece = *tile;
        listen(piece, TOUCH_BEGAN, [this, &piece](const Touch& touch) { pick(piece, touch); });
        listen(piece, TOUCH_MOVED, [this, &piece](const Touch& touch) { carry(piece, touch); });
        listen(piece, TOUCH_ENDED, [this, &piece](const Touch& touch) {
            carry(piece, touch);
            drop(piece);
        });
        // A cancelled drag goes back without passing through `drop`, so it does not count as a
        // move.
        listen(piece, TOUCH_CANCELLED, [this, &piece] {
            if (_currTile == &piece) goBack(piece);
        });
    } else {
        tile = std::move(_tilePool.front());
        _tilePool.erase(_tilePool.begin());
    }
    _tileLayer->addChild(tile);
    _tiles.push_back(tile);
    return tile;
}

void PlayGround::layTray() {
    std::vector<Sides> movables = _mosaic.plan().movables;
    // Shuffles a copy: the plan keeps its own order, by which `solution` lists its holders.
    rng().shuffle(movables);
    const int count = static_cast<int>(movables.size());
    // Centres the tray under the board, and a long one sticks out on both sides: four tiles take
    // 608, so under three columns `left` is 192 - 304 = -112.
    const double left = std::floor(_mosaic.plan().cols * TILE_SIZE / 2.0) -
                        std::floor((TRAY_GAP * (count - 1) + TILE_SIZE * count) / 2);
    for (int i = 0; i < count; ++i) {
        const Ptr<Tile> tile = takeTile();
        tile->init(movables[i], false);
        tile->origin = {left + (TILE_SIZE + TRAY_GAP) * i,
                        static_cast<double>((_mosaic.plan().rows + 1) * TILE_SIZE)};
        tile->place({.at = tile->origin, .touchable = true});
    }
    _trayPicture->setVisible(true);
    _trayLaid = true;
}

void PlayGround::pick(Tile& tile, const Touch& touch) {
    // One drag at a time; a tile on its way back still counts as one until it has landed.
    if (_currTile) return;
    _currTile = &tile;
    _startPoint = touch.in(*_tileLayer);
    tile.bringToFront();
    // Frees the holder at once, so that the tile can be dropped on it again and the mosaic does
    // not count it as filled meanwhile.
    if (tile.cell) {
        _mosaic.lift(*tile.cell);
        tile.cell.reset();
    }
}

void PlayGround::carry(Tile& tile, const Touch& touch) {
    if (_currTile != &tile) return;
    const Point point = touch.in(*_tileLayer);
    tile.moveBy(point - _startPoint);
    _startPoint = point;
}

void PlayGround::drop(Tile& tile) {
    if (_currTile != &tile) return;
    setTouchable(false);
    ++_moves;
    // The middle decides, not the corner: a tile at (300, 140) has its middle at (364, 204), or
    // (2.84, 1.59) in cells, and so falls to column 2, row 1.
    const Point middle = tile.position() + Point{TILE_SIZE / 2.0, TILE_SIZE / 2.0};
    const std::optional<Cell> holder = _mosaic.holderAt(middle / TILE_SIZE);
    // A filled holder refuses the tile. It returns to the tray even if it came from another
    // holder, since `pick` has emptied that one.
    if (!holder || _mosaic.state(*holder) != Mosaic::EMPTY_TILE) return goBack(tile);
    playSound(SOUND_SELECT);
    tile.setPosition(cornerOf(*holder));
    tile.cell = holder;
    _mosaic.put(*holder, tile.sides());
    judge();
}

void PlayGround::goBack(Tile& tile) {
    setTouchable(false);
    playSound(SOUND_WRONG);
    // `_currTile` stays set until the tile lands. `stop` and `clear` cancel this scope and
    // therefore forget the drag themselves.
    _round.tween(tile, MOVE_TIME).moveTo(tile.origin).then([this] {
        forgetDrag();
        setTouchable(true);
    });
}

void PlayGround::forgetDrag() {
    _currTile = nullptr;
}

void PlayGround::judge() {
    forgetDrag();
    if (!_mosaic.isFinished()) return setTouchable(true);
    playSound(SOUND_SUCCESS);
    fadeOut();
    // Tiles take their tint in their `init`, so those now fading keep their colours and the next
    // mosaic shows the new ones.
    Palette::shared().shuffle(rng());
    _report.after(REPORT_DELAY, [this] { bubble(LEVEL_COMPLETE, {SUCCESS}); });
}

void PlayGround::fadeOut() {
    const auto fade = [this](const Ptr<Node>& item, Seconds delay) {
        // The callback holds only a reference, so a pool must own the piece before it leaves its
        // parent. Alpha goes back to 1 for its next use.
        _fading.tween(*item, MOVE_TIME).to(ALPHA, 0).delay(delay).then([&item = *item] {
            item.removeFromParent();
            item.setAlpha(1);
        });
    };
    for (std::size_t k = 0; k < _tileLayer->children().size(); ++k) {
        fade(_tileLayer->children()[k], FADE_STEP * static_cast<double>(k));
    }
    for (std::size_t k = 0; k < _holderLayer->children().size(); ++k) {
        const Ptr<Node>& holder = _holderLayer->children()[k];
        // `stop` may fade a board that `judge` is already fading, with its holders still on the
        // layer; the test keeps them from entering the pool twice.
        if (std::ranges::find(_holderPool, holder) == _holderPool.end()) _holderPool.push_back(holder);
        fade(holder, HOLDER_FADE_DELAY + FADE_STEP * static_cast<double>(k));
    }
    // The tray, emptied by the last drop, goes at once; the board with the holders.
    for (const auto& [picture, delay] :
         {std::pair{_trayPicture, Seconds{}}, std::pair{_boardPicture, HOLDER_FADE_DELAY}}) {
        _fading.tween(*picture, MOVE_TIME).to(ALPHA, 0).delay(delay).then([&picture = *picture] {
            picture.setVisible(false);
            picture.setAlpha(1);
        });
    }
    for (Ptr<Tile>& tile : _tiles) {
        tile->setTouchable(false);
        _tilePool.push_back(std::move(tile));
    }
    _tiles.clear();
}

void PlayGround::stop() {
    _round.cancel();
    forgetDrag();
    setTouchable(false);
    fadeOut();
}

void PlayGround::clear() {
    _round.cancel();
    _report.cancel();
    // A fade left running would later take a reused piece off the next board.
    _fading.cancel();
    forgetDrag();
    _trayLaid = false;
    for (Ptr<Tile>& tile : _tiles) _tilePool.push_back(std::move(tile));
    _tiles.clear();
    for (const Ptr<Node>& holder : _holderLayer->children()) {
        if (std::ranges::find(_holderPool, holder) == _holderPool.end()) _holderPool.push_back(holder);
    }
    // Walks the whole pool, since tiles that were fading are in it but still on the layer.
    for (const Ptr<Tile>& tile : _tilePool) {
        tile->removeFromParent();
        tile->setAlpha(1);
    }
    for (const Ptr<Node>& holder : _holderPool) {
        holder->removeFromParent();
        holder->setAlpha(1);
    }
    for (const Ptr<Node>& picture : {_boardPicture, _trayPicture}) {
        picture->setVisible(false);
        picture->setAlpha(1);
    }
}

}  // namespace velko::mosaicartist
