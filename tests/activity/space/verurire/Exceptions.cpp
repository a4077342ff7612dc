/*
 * Declares which cuts Verurire's title picture may show, off the top at both heights and into the
 * band at 720, each covered by the reason given.
 */
#include "activity/Exceptions.h"

namespace velko::verurire {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "Verurire",
     .titleCut = TitleCut{.cuts = {{"off the top", BOTH}, {"into the band", 720}},
                          .why = "the field of flowers covers the upper half of the screen from its top "
                                 "edge, the tallest flowers of the first row reaching over it, and on a "
                                 "short screen the second row stands across the band's edge"}}};

}  // namespace
}  // namespace velko::verurire
