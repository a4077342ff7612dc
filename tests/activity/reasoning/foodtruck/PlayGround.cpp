/*
 * Declares FoodTruck's play ground as a gradient with one colour throughout.
 */
#include "activity/PlayGround.h"

namespace velko::foodtruck {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "FoodTruck", .ground = {.gradient = Corners::all({0x340001})}}};

}  // namespace
}  // namespace velko::foodtruck
