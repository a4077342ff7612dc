/*
 * Declares an exception for VudodoZorivuv's title, a cut into the band, and keeps the reason
 * beside it.
 */
#include "activity/Exceptions.h"

namespace velko::vudodozorivuv {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "VudodoZorivuv",
     .titleCut = TitleCut{.cuts = {{"into the band", BOTH}},
                          .why = "the fruit and the plane fly through the whole sky"}}};

}  // namespace
}  // namespace velko::vudodozorivuv
