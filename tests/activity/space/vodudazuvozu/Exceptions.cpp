/*
 * Declares two cuts of the title's picture, at the top and at the band: each has its own entry,
 * and one reason covers both.
 */
#include "activity/Exceptions.h"

namespace velko::vodudazuvozu {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "VoduDazUvozu",
     .titleCut = TitleCut{.cuts = {{"off the top", BOTH}, {"into the band", BOTH}},
                          .why = "the whole board spans the width with its middle an eighth of the way down: "
                                 "its top row runs off the screen and its lower rows behind the band"}}};

}  // namespace
}  // namespace velko::vodudazuvozu
