/*
 * Declares for ZiradUvEzuzado the one case of a picture caught beyond the right edge that is
 * meant, at both heights, with its reason.
 */
#include "activity/Exceptions.h"

namespace velko::ziraduvezuzado {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "ZiradUvEzuzado",
     .caughtAsMeant = {
         {"Holder/Image beyond the right edge", BOTH,
          "a long word's last holders start beyond the right edge, where the rules put them, and "
          "roll in: 126 x 127 at (1260, 141) from 31.7 s at 720, at (1261, 261) from 45.2 s at 960"}}}};

}  // namespace
}  // namespace velko::ziraduvezuzado
