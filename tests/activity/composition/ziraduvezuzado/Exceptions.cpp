#include "activity/Exceptions.h"

namespace velko::ziraduvezuzado {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "ZiradUvEzuzado",
     .caughtAsMeant = {
         {"Holder/Image beyond the right edge", 720,
          "a long word's last holders start beyond the right edge, where the rules put them, and "
          "roll in: 126 x 127 at (1260, 141) from 31.7 s"}}}};

}  // namespace
}  // namespace velko::ziraduvezuzado
