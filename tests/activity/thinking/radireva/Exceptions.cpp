/*
 * Allows RadirEva's title to cut its puppies at the band, as their blocks run on behind it.
 */
#include "activity/Exceptions.h"

namespace velko::radireva {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "RadirEva",
     .titleCut = TitleCut{.cuts = {{"into the band", BOTH}},
                          .why = "the puppies stand on blocks that run on behind the band"}}};

}  // namespace
}  // namespace velko::radireva
