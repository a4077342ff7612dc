/*
 * Declares the cut into the band that VavezoVedovo's title is allowed, together with the reason
 * for it.
 */
#include "activity/Exceptions.h"

namespace velko::vavezovedovo {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "VavezoVedovo",
     .titleCut = TitleCut{.cuts = {{"into the band", BOTH}},
                          .why = "the cannon and the animals at half their size stand on the band's edge"}}};

}  // namespace
}  // namespace velko::vavezovedovo
