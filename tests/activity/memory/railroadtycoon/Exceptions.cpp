/*
 * Declares one exception for RailroadTycoon: at height 720, and no other, its title picture is cut
 * into the band.
 */
#include "activity/Exceptions.h"

namespace velko::railroadtycoon {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "RailroadTycoon",
     .titleCut =
         TitleCut{.cuts = {{"into the band", 720}},
                  .why = "the board is 640 wide and as tall, from the top of the screen down behind the "
                         "band, so at 720 its second row of tiles reaches across the band's edge"}}};

}  // namespace
}  // namespace velko::railroadtycoon
