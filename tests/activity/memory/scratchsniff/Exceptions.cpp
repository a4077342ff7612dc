#include "activity/Exceptions.h"

namespace velko::scratchsniff {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "ScratchSniff",
     .titleCut =
         TitleCut{.cuts = {{"into the band", 960}},
                  .why = "its bears rise inside their frames, whose windows hide them until they are up"}}};

}  // namespace
}  // namespace velko::scratchsniff
