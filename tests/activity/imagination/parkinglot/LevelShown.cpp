/*
 * Declares ParkingLot's new level row: shown with the board, after half a second.
 */
#include "activity/LevelShown.h"

namespace velko::parkinglot {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "ParkingLot", .when = NewLevel::withBoard, .after = 0.5s}};

}  // namespace
}  // namespace velko::parkinglot
