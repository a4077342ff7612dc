/*
 * Declares one constant row for Zadiz: its title's cut into the band, kept beside the reason for
 * it, and its hard runs.
 */
#include "activity/Exceptions.h"

namespace velko::zadiz {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "Zadiz",
     .titleCut = TitleCut{.cuts = {{"into the band", BOTH}},
                          .why = "the five pieces stand centred on the strip's "
                                 "lower edge, half over the band"},
     .hardRuns = {{17}, {378163}}}};

}  // namespace
}  // namespace velko::zadiz
