#include "Car.h"

#include <numbers>

#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"

namespace velko::parkinglot {
namespace {

/// The player's own, or the one for cars of that length: the first of the others serves cars of two cells.
Texture pictureOf(const Parked& parked, bool isMine) {
    if (isMine) return texture("my_car");
    const std::vector<Texture> pictures = textures("car_");
    if (parked.length < 2 || parked.length - 2 >= std::ssize(pictures)) {
        throw DataError("there is no picture of a car of " + std::to_string(parked.length) + " cells");
    }
    return pictures[parked.length - 2];
}

}  // namespace

Car::Car(const Parked& parked, bool isMine) : _mycar(isMine) {
    using std::numbers::pi;
    const double length = TILE_SIZE * parked.length;
    // Turned about the picture's top left corner, then shifted back onto the car's cells.
    const auto [rotation, shift] = [&]() -> std::pair<double, Point> {
        switch (parked.facing) {
            case Direction::up: return {-pi / 2, {0, length}};
            case Direction::down: return {pi / 2, {TILE_SIZE, 0}};
            case Direction::left: return {pi, {length, TILE_SIZE}};
            case Direction::right: break;
        }
        return {0, {0, 0}};
    }();
    add<Image>({.at = shift, .rotation = rotation}, pictureOf(parked, isMine));
}

}  // namespace velko::parkinglot
