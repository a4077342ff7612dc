/*
 * Declares the one cut ZideviZadeda's title makes, into the band, with the reason for it; no hard
 * runs are listed.
 */
#include "activity/Exceptions.h"

namespace velko::zidevizadeda {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "ZideviZadeda",
     .titleCut =
         TitleCut{.cuts = {{"into the band", BOTH}},
                  .why = "the damaged painting hangs at its own size from the top of the screen and runs "
                         "down under the band"}}};

}  // namespace
}  // namespace velko::zidevizadeda
