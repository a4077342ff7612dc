/*
 * Runs a round as a chain of timed steps. Preparing draws the next painting and cuts its hole and
 * the pieces to one outline; starting walks the customer and painting in, then deals the pieces. A
 * pick flies to the hole and is judged, and everything leaves before the result is reported. The
 * steps share one scope, cancelled when a round is prepared or cleared, so that no stale step
 * reaches the next round, which reuses the same pieces.
 */
#include "Game.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

#include "activity/common/Areas.h"
#include "app/controller/SoundManager.h"
#include "engine/input/Touch.h"

namespace velko::zidevizadeda {
namespace {

constexpr Seconds WALK_TIME = 1s;
constexpr Seconds PHOTO_DELAY = 0.5s;
// Counted from the start of the round: the customer arrives after 1 s and the painting after 0.5 +
// 1 = 1.5 s, so both stand still by then.
constexpr Seconds DEAL_AFTER = 2s;
constexpr Seconds DEAL_TIME = 0.5s;
constexpr Seconds PIECE_STAGGER = 0.05s;
constexpr Seconds FLIGHT_TIME = 1s;
constexpr Seconds MEAL_TIME = 2s;
constexpr double PRESSED = 0.8;
constexpr double PIECE_GAP = 20;
constexpr double DESK_OVERLAP = 50;
constexpr double OFF_RIGHT = 1280;
/// Between the tutorial's window and the edges of the smallest painting, which hides it.
constexpr double WINDOW_INSET = 24;

/// Where the paintings hang, by their top-left corner: clear of the left edge and of the dashboard, or in the
/// tutorial of its message band.
Point photoCorner(const BaseGame& game) {
    return (game.isInstruction() ? demoArea() : boardArea()).origin();
}

/// Overshoots and settles, as a spring does.
double elasticOut(double t) {
    // The ends are returned as they are, for at t = 1 the formula gives about 1.0005. The peak is
    // near t = 0.15, at about 1 + 2^-1.5 = 1.35.
    if (t <= 0 || t >= 1) return t;
    return std::pow(2, -10 * t) * std::sin((t - 0.075) * 2 * PI / 0.3) + 1;
}

}  // namespace

void Game::build() {
    std::vector<Ptr<PhotoFrame>> frames;
    std::vector<Texture> photos = textures("photo_");
    rng().shuffle(photos);
    double tallest = 0;
    Size smallest{INFINITY, INFINITY};
    for (const Texture& photo : photos) {
        frames.push_back(make<PhotoFrame>(photo, static_cast<int>(frames.size())));
        tallest = std::max(tallest, frames.back()->height());
        // Width and height are taken separately and may come from two paintings, so the window's
        // room fits inside each of them.
        smallest = {std::min(smallest.width, frames.back()->width()),
                    std::min(smallest.height, frames.back()->height())};
    }
    _photos = Ring{std::move(frames)};
    _blocks.resize(BLOCK_COUNT);
    std::iota(_blocks.begin(), _blocks.end(), 0);

    add<Quad>({.alpha = 0}, stageRect().size());
    if (isInstruction()) addWindow(Rect{photoCorner(*this), smallest});
    _customerLayer = add<Node>({.touchable = false});
    _desk = add<Image>({.touchable = false}, "desk");
    // The desk's foot lies 50 below the screen's, or lower if the tallest painting needs it. The
    // pieces' tops are dealt 50 above the desk's top, so this keeps them from covering a painting.
    _desk->setY(std::max(scaledHeight() - _desk->height() + DESK_OVERLAP,
                         photoCorner(*this).y + tallest + DESK_OVERLAP));
    _pieceLayer = add<Node>();
    for (Ptr<Piece>& each : _pool) {
        Piece& piece = *(each = make<Piece>());
        listen(piece, TOUCH_BEGAN, [this, &piece] { press(piece); });
        listen(piece, TOUCH_ENDED, [this, &piece] {
            if (takesPicks()) pick(piece);
        });
    }
}

// The tutorial's gallery has a tall window where the paintings hang, for its wall is bare before the first
// comes. It lies wholly within the smallest painting's place, so that every painting hides it.
void Game::addWindow(const Rect& paintings) {
    const Rect room = paintings.inflated(-WINDOW_INSET);
    const Size size = texture("tutorial_window").size();
    const double scale = std::min({1.0, room.width / size.width, room.height / size.height});
    add<Image>({.at = room.center(), .anchor = CENTER, .scale = scale, .touchable = false},
               "tutorial_window");
}

// A round that was never judged, as when the time ran out, leaves its painting and its customer at the ends
// of their queues, which the rings have done already.
void Game::prepare(int level) {
    _round.cancel();
    _takesPicks = false;
    putAway();
    _photo = _photos.next();
    // The pieces below must be cut with this same type, or the right one would not match the
    // hole's outline.
    _photo->updateMask(_photo->index() % MASK_COUNT);
    const std::vector<int> blocks = candidateBlocks(_photo->missingBlock(), level, _blocks, rng());
    _count = static_cast<int>(blocks.size());
    for (int i = 0; i < _count; ++i) {
        Piece& piece = *_pool.at(i);
        piece.killTweens();
        piece.cut(_photo->texture(), _photo->index() % MASK_COUNT, blocks.at(i));
        piece.place({.scale = 1, .rotation = 0});
    }
    std::span first(_pool.begin(), _count);
    // The hole's block comes first in the list, so without this the right piece would be dealt
    // leftmost each time.
    rng().shuffle(first);
}

Point Game::customerSpot() const {
    constexpr double CUSTOMER_X = 1050;
    constexpr double CUSTOMER_DROP = 86;
    return {CUSTOMER_X, _desk->y() + CUSTOMER_DROP};
}

Point Game::paintingSpot() const {
    return photoCorner(*this);
}

void Game::clearGame() {
    _round.cancel();
    _takesPicks = false;
    putAway();
}

// The customer is idled before it is let go, as its ring hands it out again; it is null when no
// round has started since the last was put away. The painting stays set.
void Game::putAway() {
    _customerLayer->removeChildren();
    _pieceLayer->removeChildren();
    if (_customer) _customer->idle();
    _customer = nullptr;
}

std::vector<const Piece*> Game::candidates() const {
    std::vector<const Piece*> pieces;
    for (int i = 0; i < _count; ++i) pieces.push_back(_pool.at(i).get());
    return pieces;
}

void Game::init(int /*level*/) {
    setPlaying(true);
    playSound(SOUND_SELECT);
    _customer = _customers.next();
    _customer->killTweens();
    _customer->idle();
    _customerLayer->addChild(_customer);
    // The customer is placed by its middle and the painting by its left edge, so half a width
    // hides the one and a whole width the other.
    _customer->setPosition({-_customer->width() / 2, customerSpot().y});
    _photo->killTweens();
    _photo->setPosition({-_photo->width(), paintingSpot().y});
    _customerLayer->addChild(_photo);
    _round.tween(*_customer, WALK_TIME).to(X, customerSpot().x);
    _round.tween(*_photo, WALK_TIME).delay(PHOTO_DELAY).to(X, paintingSpot().x);
    _round.after(DEAL_AFTER, [this] { deal(); });
}

void Game::deal() {
    playSound(SOUND_SHUFFLE);
    // Centres the row across 1280: three pieces take three blocks and two gaps of 20. The tween
    // adds half a block, as a piece is placed by its centre.
    const double start = std::floor((OFF_RIGHT - (BLOCK_SIZE * _count + PIECE_GAP * (_count - 1))) / 2);
    const double y = _desk->y() - DESK_OVERLAP + BLOCK_SIZE / 2;
    for (int i = 0; i < _count; ++i) {
        Piece& piece = *_pool.at(i);
        piece.place({.at = {OFF_RIGHT + BLOCK_SIZE, y}, .scale = 1, .rotation = 0});
        // A right pick in an earlier round hid its piece.
        piece.setVisible(true);
        _pieceLayer->addChild(_pool.at(i));
        _round.tween(piece, DEAL_TIME)
            .delay(PIECE_STAGGER * i)
            .to(X, start + BLOCK_SIZE / 2 + (BLOCK_SIZE + PIECE_GAP) * i)
            .to(ROTATION, 2 * PI);
    }
    _takesPicks = true;
}

void Game::press(Piece& piece) {
    if (!takesPicks()) return;
    piece.bringToFront();
    piece.setScale(PRESSED);
}

void Game::pick(Piece& piece) {
    // Closed at once, so that a second finger cannot pick another piece during the flight.
    _takesPicks = false;
    playSound(SOUND_SELECT);
    piece.setScale(1);
    const Point start = piece.position();
    // Picks open as the deal starts, so the piece may still be sliding in, which would pull
    // against the flight.
    piece.killTweens();
    const Point hole = _photo->position() + _photo->maskPosition() + Point{BLOCK_SIZE / 2, BLOCK_SIZE / 2};
    _round.tween(piece, FLIGHT_TIME).moveTo(hole).then([this, &piece, start] { judge(piece, start); });
}

void Game::judge(Piece& piece, Point start) {
    // The round's blocks all differ, so just one piece can match.
    if (piece.missingBlock() == _photo->missingBlock()) {
        playSound(SOUND_CORRECT);
        _customer->eat();
        _photo->reveal();
        piece.setVisible(false);
        _round.after(MEAL_TIME, [this] {
            _customer->idle();
            playSound(SOUND_CORRECT);
            leave(SUCCESS);
        });
        return;
    }
    playSound(SOUND_WRONG);
    _customer->fail();
    _round.tween(piece, FLIGHT_TIME).moveTo(start).to(ROTATION, -2 * PI).ease(elasticOut).then([this] {
        _customer->idle();
        leave(FAIL);
    });
}

void Game::leave(Result result) {
    for (int i = 0; i < _count; ++i) {
        Piece& piece = *_pool.at(i);
        _round.tween(piece, DEAL_TIME)
            .delay(PIECE_STAGGER * i)
            .moveTo({OFF_RIGHT + piece.width(), -piece.height()});
    }
    _round.tween(*_customer, WALK_TIME).to(X, OFF_RIGHT + _customer->width());
    // The painting carries the report because it outlasts the pieces: with four, the last is gone
    // after 0.05 * 3 + 0.5 = 0.65 s, the painting after 1 s. The layers are emptied before the
    // result goes out.
    _round.tween(*_photo, WALK_TIME).to(X, OFF_RIGHT + _photo->width()).then([this, result] {
        putAway();
        report(result);
    });
}

}  // namespace velko::zidevizadeda
