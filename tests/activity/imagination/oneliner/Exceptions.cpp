#include "activity/Exceptions.h"

namespace velko::oneliner {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "OneLiner",
     .titleCut = TitleCut{.cuts = {{"into the band", BOTH}}, .why = "the ghosts rise from behind the band"}}};

}  // namespace
}  // namespace velko::oneliner
