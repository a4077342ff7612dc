/*
 * Declares that ChefSlash's title pictures may cut into the band, with the reason beside it.
 */
#include "activity/Exceptions.h"

namespace velko::chefslash {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "ChefSlash",
     .titleCut = TitleCut{.cuts = {{"into the band", BOTH}},
                          .why = "the title's knife and foods are centred on the band's edge"}}};

}  // namespace
}  // namespace velko::chefslash
