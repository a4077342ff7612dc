/*
 * Declares for Dot2Dot a title picture cut off the right side, and keeps the reason beside it.
 */
#include "activity/Exceptions.h"

namespace velko::dot2dot {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "Dot2Dot",
     .titleCut = TitleCut{.cuts = {{"off the right side", BOTH}},
                          .why = "the title's row of fourteen swamp tiles runs on past the right edge"}}};

}  // namespace
}  // namespace velko::dot2dot
