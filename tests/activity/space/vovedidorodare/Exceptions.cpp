/*
 * Declares that VovedIdoRodare's title picture may be cut into the band, with the burgers' stand
 * as reason.
 */
#include "activity/Exceptions.h"

namespace velko::vovedidorodare {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "VovedIdoRodare",
     .titleCut = TitleCut{.cuts = {{"into the band", BOTH}},
                          .why = "the burgers stand on the band's edge, their bottom buns half behind it"}}};

}  // namespace
}  // namespace velko::vovedidorodare
