/*
 * Declares ParkingLot's row of piece pictures, my_car and the pattern car_*.
 */
#include "activity/Pieces.h"

namespace velko::parkinglot {
namespace {

const Declared<PiecesRow> pieces{{.game = "ParkingLot", .pictures = {"my_car", "car_*"}}};

}  // namespace
}  // namespace velko::parkinglot
