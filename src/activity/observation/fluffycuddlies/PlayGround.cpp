#include "PlayGround.h"

#include <algorithm>
#include <cmath>

#include "app/view/base/BaseDashBoard.h"

namespace velko::fluffycuddlies {
namespace {

constexpr double GRAVITY = 600;
constexpr double ELASTICITY = 0.5;
constexpr physics::Material BOUNCY{.elasticity = ELASTICITY};
/// The width of a drop column.
constexpr double TILE_SIZE = 128;
/// Fruits drop from just under the lid, so that none of them rests where it could be neither seen nor
/// touched: a fruit takes touches on its turned picture's box, which then reaches no higher than the
/// dashboard's bottom. The lid reaches far up, so that nothing squeezed slips over it.
constexpr double LID_THICKNESS = 1000;

double lidY() {
    const Size picture = textures("fruit_").front().size();
    return BaseDashBoard::BOARD_HEIGHT + std::hypot(picture.width, picture.height) / 2 - Fruit::RADIUS;
}

/// A drop waits while the new fruit would lie on one that is there, unless that one falls away this fast.
constexpr double FALLING_SPEED = 60;

}  // namespace

PlayGround::PlayGround(const std::vector<Rect>& walls)
    : _world({.gravity = {0, GRAVITY}}), _cols(rng().shuffled(std::vector{2, 3, 4, 5, 6, 7})), _lidY(lidY()) {
    const auto cabin = _world.add(physics::BodyKind::fixed);
    for (const Rect& wall : walls) cabin->addBox(wall, BOUNCY);
    cabin->addBox({0, _lidY - LID_THICKNESS, stageRect().width, LID_THICKNESS}, BOUNCY);
    _next = nextDropX();
}

double PlayGround::nextDropX() {
    return TILE_SIZE * _cols.next() + std::round(rng().uniform(0, TILE_SIZE));
}

bool PlayGround::hasRoom() {
    const bool room = std::ranges::none_of(_activeFruits, [this](const Ptr<Fruit>& fruit) {
        const Point apart = fruit->body->position() - Point{_next, _lidY + Fruit::RADIUS};
        return std::hypot(apart.x, apart.y) < 2 * Fruit::RADIUS && fruit->body->velocity().y < FALLING_SPEED;
    });
    // A column that is full up to the lid must not hold back the others.
    if (!room) _next = nextDropX();
    return room;
}

void PlayGround::build() {
    eachFrame([this] {
        if (!_world.atRest()) _world.step();
    });
}

void PlayGround::drop(int kind) {
    Fruit& fruit = *_activeFruits.emplace_back(add<Fruit>(kind));
    fruit.body =
        _world.add(physics::BodyKind::dynamic, {std::exchange(_next, nextDropX()), _lidY + Fruit::RADIUS});
    fruit.body->addCircle(Fruit::RADIUS, BOUNCY).carry(fruit);
}

void PlayGround::lift(const Ptr<Fruit>& fruit, Node& layer) {
    _world.remove(*std::exchange(fruit->body, nullptr));
    fruit->reparent(layer);
    std::erase(_activeFruits, fruit);
}

void PlayGround::clear() {
    for (const auto& fruit : std::exchange(_activeFruits, {})) _world.remove(*fruit->body);
    removeChildren();
}

Ptr<Fruit> PlayGround::getFruitUnderLocation(Point point) const {
    const auto hit = std::ranges::find_if(
        _activeFruits, [point](const auto& fruit) { return fruit->bounds().contains(point); });
    return hit == _activeFruits.end() ? nullptr : *hit;
}

}  // namespace velko::fluffycuddlies
