/*
 * Moves the stones in a physics world and tells which ones have left the board. Each `step` slows
 * the white and black stones, advances the world, stops what has become very slow, and takes out
 * the stones whose centres lie outside the board. Black stones keep their index for as long as the
 * table is not cleared; a stone that has left leaves a null in its place.
 */
#include "Table.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"

namespace velko::candypool {
namespace {

/// Shares of the speed and the spin lost in a second, taken frame by frame.
constexpr double LINEAR_DRAG = 0.9;
// May exceed 1, since it is multiplied by the frame time first: a frame of 1/60 s would keep 1 - 5
// / 60, about 0.917 of the spin.
constexpr double ANGULAR_DRAG = 5;
/// Units a second below which one axis of a motion stops.
constexpr double SNAP_SPEED = 1;
constexpr physics::Material STONE{.elasticity = 1};

// Drag only scales a speed and would not bring it to exactly 0, which `atRest` and the game's end
// of a shot compare with. A velocity of 0.6, -40 becomes 0, -40.
double snapped(double speed) {
    return std::abs(speed) < SNAP_SPEED ? 0 : speed;
}

}  // namespace

Table::Table(const Rect& board) : _board(board) {
    // `_onHit` is looked up at each contact, so it may be set later or stay empty. The handler
    // holds `this`, so the table must stay at its address.
    _world.onContactBegin([this](physics::Body&, physics::Body&) {
        if (_onHit) _onHit();
    });
}

void Table::clear() {
    _world.clear();
    _white.reset();
    _whiteOnBoard = false;
    _blacks.clear();
    _fixed.clear();
}

physics::BodyPtr Table::addStone(physics::BodyKind kind, Point at) {
    physics::BodyPtr body = _world.add(kind, at);
    body->addCircle(DOL_SIZE / 2, STONE);
    return body;
}

void Table::placeWhite(Point at) {
    if (_white) _world.remove(*_white);
    _white = addStone(physics::BodyKind::dynamic, at);
    _whiteOnBoard = true;
}

void Table::addBlack(Point at) {
    _blacks.push_back(addStone(physics::BodyKind::dynamic, at));
}

void Table::addFixed(Point at) {
    _fixed.push_back(addStone(physics::BodyKind::fixed, at));
}

void Table::onHit(std::function<void()> hit) {
    _onHit = std::move(hit);
}

// Replaces the stone's velocity and does nothing without a white stone on the board.
void Table::shoot(Point velocity) {
    if (_whiteOnBoard) _white->setVelocity(velocity);
}

std::vector<Exit> Table::step() {
    const double keep = 1 - LINEAR_DRAG * FRAME_TIME.count();
    const double keepSpin = 1 - ANGULAR_DRAG * FRAME_TIME.count();
    // Listed once for both loops, with the white stone first, which also puts its exit ahead of
    // the black ones. Fixed stones are left out.
    std::vector<std::pair<Stone, int>> moving;
    if (_whiteOnBoard) moving.emplace_back(Stone::white, 0);
    for (int index = 0; index < std::ssize(_blacks); ++index) {
        if (_blacks[index]) moving.emplace_back(Stone::black, index);
    }
    const auto bodyOf = [this](Stone stone, int index) -> physics::Body& {
        return stone == Stone::white ? *_white : *_blacks[index];
    };
    for (const auto& [stone, index] : moving) {
        physics::Body& body = bodyOf(stone, index);
        if (body.velocity() != Point{}) body.setVelocity(body.velocity() * keep);
        if (body.angularVelocity() != 0) body.setAngularVelocity(body.angularVelocity() * keepSpin);
    }
    _world.step();

    // A stone that has fallen asleep is visited too, so that a slow white stone still ends its shot.
    std::vector<Exit> exits;
    for (const auto& [stone, index] : moving) {
        physics::Body& body = bodyOf(stone, index);
        const Point velocity = body.velocity();
        const Point slowed{snapped(velocity.x), snapped(velocity.y)};
        if (slowed != velocity) body.setVelocity(slowed);
        if (isOnBoard(body.position())) continue;
        // The world needs the body for its removal, so a black stone's handle is released only
        // afterwards. For the white stone it is the flag that tells it has gone.
        _world.remove(body);
        exits.push_back({stone, index});
        if (stone == Stone::white) {
            _whiteOnBoard = false;
        } else {
            _blacks[index].reset();
        }
    }
    return exits;
}

int Table::blacksLeft() const {
    return static_cast<int>(std::ranges::count_if(_blacks, [](const auto& body) { return body != nullptr; }));
}

// Stones that have left count as still, so an empty table is at rest; spin is not looked at.
bool Table::atRest() const {
    const auto still = [](const physics::BodyPtr& body) { return !body || body->velocity() == Point{}; };
    return (!_whiteOnBoard || still(_white)) && std::ranges::all_of(_blacks, still);
}

// Tests the stone's centre, so a stone may hang over the edge by up to half its width.
bool Table::isOnBoard(Point at) const {
    return _board.contains(at);
}

}  // namespace velko::candypool
