#include "activity/Exceptions.h"

namespace velko::snake {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "Snake",
     .titleCut =
         TitleCut{.cuts = {{"into the band", BOTH}}, .why = "the snake slides out from behind the band"}}};

}  // namespace
}  // namespace velko::snake
