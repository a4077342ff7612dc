/*
 * Declares ParkingLot's title cuts with their reason; ParkingLotTest has the matching layout,
 * where a car two cells high starts at row -1 and so stands half above the top.
 */
#include "activity/Exceptions.h"

namespace velko::parkinglot {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "ParkingLot",
     .titleCut =
         TitleCut{.cuts = {{"into the band", BOTH}, {"off the top", BOTH}},
                  .why = "the title's cars stand at their own size on the cells of a car park whose "
                         "ground covers the upper half of the screen: one car stands half above the top "
                         "edge, and the long upright one and the second row run on behind the band"}}};

}  // namespace
}  // namespace velko::parkinglot
