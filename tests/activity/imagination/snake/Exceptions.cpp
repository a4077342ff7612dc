/*
 * Declares Snake's one exception: its title picture may be cut at the band, being centred on the
 * band's edge.
 */
#include "activity/Exceptions.h"

namespace velko::snake {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "Snake",
     .titleCut = TitleCut{.cuts = {{"into the band", BOTH}},
                          .why = "the title's snake picture is centred on the band's edge"}}};

}  // namespace
}  // namespace velko::snake
