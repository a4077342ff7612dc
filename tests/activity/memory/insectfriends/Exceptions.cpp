/*
 * Declares the cuts at the screen's sides that InsectFriends' title may show.
 */
#include "activity/Exceptions.h"

namespace velko::insectfriends {
namespace {

// Insect i is centred at x 128 i, so insect 0 sits on the left edge itself.
const Declared<Exceptions> exceptions{
    {.game = "InsectFriends",
     .titleCut =
         TitleCut{.cuts = {{"off the left side", BOTH}, {"off the right side", BOTH}},
                  .why = "the title's insects stand a tile apart from the left edge, every one of them, "
                         "in turn above and below the band's edge"}}};

}  // namespace
}  // namespace velko::insectfriends
