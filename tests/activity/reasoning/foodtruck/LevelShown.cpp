/*
 * Declares for FoodTruck that a new level is shown withTick.
 */
#include "activity/LevelShown.h"

namespace velko::foodtruck {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "FoodTruck", .when = NewLevel::withTick}};

}  // namespace
}  // namespace velko::foodtruck
