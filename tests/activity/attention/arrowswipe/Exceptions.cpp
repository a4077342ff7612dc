/*
 * Declares the two ways ArrowSwipe's title pieces may be cut, off the right side and into the
 * band.
 */
#include "activity/Exceptions.h"

namespace velko::arrowswipe {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "ArrowSwipe",
     .titleCut = TitleCut{.cuts = {{"off the right side", BOTH}, {"into the band", 960}},
                          .why = "its fish swim in rows down the whole picture"}}};

}  // namespace
}  // namespace velko::arrowswipe
