/*
 * Declares FoodTruck's title ground: the "paper" picture with the tutorial's tint, 0x730B11.
 */
#include "activity/TitleGround.h"

namespace velko::foodtruck {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "FoodTruck", .ground = titlePaper("paper", 0x730B11)}}};

}  // namespace
}  // namespace velko::foodtruck
