/*
 * Declares ParkingLot's tutorial ground row, tinted like its title paper, with shows at 0.51.
 */
#include "activity/TutorialGround.h"

namespace velko::parkinglot {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "ParkingLot", .tint = 0x669A41, .shows = 0.51}};

}  // namespace
}  // namespace velko::parkinglot
