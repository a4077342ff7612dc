/*
 * Declares where FeedingBee's title drawings are cut, at which heights, and why: the bushes grow
 * from behind the band.
 */
#include "activity/Exceptions.h"

namespace velko::feedingbee {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "FeedingBee",
     .titleCut =
         TitleCut{.cuts = {{"off the right side", BOTH}, {"off the top", BOTH}, {"into the band", 720}},
                  .why = "the bushes grow from behind the band"}}};

}  // namespace
}  // namespace velko::feedingbee
