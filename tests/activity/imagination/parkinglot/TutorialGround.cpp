#include "activity/TutorialGround.h"

namespace velko::parkinglot {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "ParkingLot",
     .tint = 0x669A41,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::parkinglot
