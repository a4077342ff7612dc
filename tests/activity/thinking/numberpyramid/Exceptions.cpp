/*
 * Declares that NumberPyramid's title picture may be cut by the band and by the top of the screen,
 * together with the reason for it.
 */
#include "activity/Exceptions.h"

namespace velko::numberpyramid {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "NumberPyramid",
     .titleCut =
         TitleCut{.cuts = {{"into the band", BOTH}, {"off the top", BOTH}},
                  .why = "the pyramid stands at its own size with the middle of its third floor on the "
                         "band's top edge, its lower floors behind the band and its apex reaching "
                         "past the top"}}};

}  // namespace
}  // namespace velko::numberpyramid
