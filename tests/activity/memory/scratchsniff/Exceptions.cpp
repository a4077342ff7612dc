/*
 * Declares one exception for "ScratchSniff", a title cut "into the band" at `BOTH`, and keeps the
 * reason for it beside it as text.
 */
#include "activity/Exceptions.h"

namespace velko::scratchsniff {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "ScratchSniff",
     .titleCut = TitleCut{
         .cuts = {{"into the band", BOTH}},
         .why = "the title's photos stand at their own size along the top, lower than the short strip; their "
                "bears rise inside their frames, whose windows hide them until they are up"}}};

}  // namespace
}  // namespace velko::scratchsniff
