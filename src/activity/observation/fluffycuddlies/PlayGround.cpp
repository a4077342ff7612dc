#include "PlayGround.h"

#include <algorithm>

namespace velko::fluffycuddlies {
namespace {

constexpr double GRAVITY = 600;
constexpr double ELASTICITY = 0.5;
constexpr physics::Material BOUNCY{.elasticity = ELASTICITY};
/// The width of a drop column.
constexpr double TILE_SIZE = 128;

}  // namespace

PlayGround::PlayGround(const std::vector<Rect>& walls)
    : _world({.gravity = {0, GRAVITY}}), _cols(rng().shuffled(std::vector{2, 3, 4, 5, 6, 7})) {
    const auto cabin = _world.add(physics::BodyKind::fixed);
    for (const Rect& wall : walls) cabin->addBox(wall, BOUNCY);
}

void PlayGround::build() {
    eachFrame([this] {
        if (!_world.atRest()) _world.step();
    });
}

void PlayGround::drop(int kind) {
    const double x = TILE_SIZE * _cols.next() + std::round(rng().uniform(0, TILE_SIZE));
    Fruit& fruit = *_activeFruits.emplace_back(add<Fruit>(kind));
    fruit.body = _world.add(physics::BodyKind::dynamic, {x, -Fruit::RADIUS});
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
