/*
 * Declares where the screen may cut the pictures of the EyeSpy title, and why.
 */
#include "activity/Exceptions.h"

namespace velko::eyespy {
namespace {

// Two rows on a 720 screen rise 200 from the quarter line at 180, so the top one runs 20 past the
// edge.
const Declared<Exceptions> exceptions{
    {.game = "EyeSpy",
     .titleCut =
         TitleCut{.cuts = {{"off the top", BOTH}, {"off the right side", BOTH}},
                  .why = "the wall's 13 columns of 100 run on 20 past the right side, and its rows rise "
                         "from the quarter's lower edge as far as it takes to reach the top of the "
                         "screen, so the top row runs on past it"}}};

}  // namespace
}  // namespace velko::eyespy
