#include "activity/Exceptions.h"

namespace velko::tilemaster {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "TileMaster",
     .stillCaught = {{"Parasol/Image beyond the bottom edge", 720, "61 x 52 at (764, 699) from 38.2 s"}}}};

}  // namespace
}  // namespace velko::tilemaster
