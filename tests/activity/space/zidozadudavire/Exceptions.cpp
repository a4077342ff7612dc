/*
 * Declares the one exception this game has: its title picture may be cut where it runs into the
 * band.
 */
#include "activity/Exceptions.h"

namespace velko::zidozadudavire {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "ZidozAduDavire",
     .titleCut =
         TitleCut{.cuts = {{"into the band", BOTH}}, .why = "the buildings stand on the band's edge"}}};

}  // namespace
}  // namespace velko::zidozadudavire
