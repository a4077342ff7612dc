/*
 * Declares where the flowers of the FastClick title may be cut.
 */
#include "activity/Exceptions.h"

namespace velko::fastclick {
namespace {

// Ten flowers 128 apart from x 128 put the last centre at 1280, so its right half is off the
// screen.
const Declared<Exceptions> exceptions{
    {.game = "FastClick",
     .titleCut =
         TitleCut{.cuts = {{"into the band", BOTH}, {"off the right side", BOTH}},
                  .why = "the title's flowers stand on the quarter line, the last one on the right edge"}}};

}  // namespace
}  // namespace velko::fastclick
