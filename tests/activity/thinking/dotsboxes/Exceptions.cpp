/*
 * Declares DotsBoxes' exception for a title picture cut at height 720, where two rows of 128 reach
 * 256, past the quarter at 180.
 */
#include "activity/Exceptions.h"

namespace velko::dotsboxes {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "DotsBoxes",
     .titleCut =
         TitleCut{.cuts = {{"into the band", 720}},
                  .why = "its field of whole cells runs on under the band to the end of its last row"}}};

}  // namespace
}  // namespace velko::dotsboxes
