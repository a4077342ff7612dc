/*
 * Declares ParkingLot's title ground row as paper in 0x669A41, the play ground's tint.
 */
#include "activity/TitleGround.h"

namespace velko::parkinglot {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "ParkingLot", .ground = titlePaper("paper", 0x669A41)}}};

}  // namespace
}  // namespace velko::parkinglot
