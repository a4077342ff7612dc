/*
 * Declares RizidIzador's exception: its title picture may be cut off the top at height 720.
 */
#include "activity/Exceptions.h"

namespace velko::rizidizador {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "RizidIzador",
     .titleCut = TitleCut{.cuts = {{"off the top", 720}},
                          .why = "its beach runs on behind the band, and the goal stands at its edge"}}};

}  // namespace
}  // namespace velko::rizidizador
