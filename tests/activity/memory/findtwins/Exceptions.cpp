/*
 * Declares how FindTwins' title board may be cut, and why. At height 720 the board, 414 high, runs
 * from -117 to 297, across the quarter line at 180.
 */
#include "activity/Exceptions.h"

namespace velko::findtwins {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "FindTwins",
     .titleCut =
         TitleCut{.cuts = {{"off the top", BOTH}, {"into the band", BOTH}},
                  .why = "the board of six pairs in two rows stands at its size in play, centred on the "
                         "top quarter, which is lower than the board: its upper row runs off the top "
                         "and its lower row into the band"}}};

}  // namespace
}  // namespace velko::findtwins
