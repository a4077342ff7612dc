/*
 * Lists the places where an InsectCatcher insect may be caught out of full view on purpose, each
 * with its reason and a measured case.
 */
#include "activity/Exceptions.h"

namespace velko::insectcatcher {
namespace {

// In the first case the insect's box ends at 657 + 86 = 743, which is 23 below an edge at 720.
const Declared<Exceptions> exceptions{
    {.game = "InsectCatcher",
     .caughtAsMeant = {
         {"Insect beyond the bottom edge", 720,
          "the insects fly on through the edges and come back at the opposite one; the slowest "
          "take more than a second to pass an edge: 78 x 86 at (1131, 657) from 41.2 s"},
         {"Insect under the right box", 720,
          "the insects fly on through the edges and come back at the opposite one; the slowest "
          "take more than a second to pass a box: 78 x 86 at (1174, -3) from 35.3 s"},
         {"Insect under the centre box", 960,
          "the insects fly on through the edges and come back at the opposite one; one that "
          "flies along the top row takes seconds to pass a box: 92 x 64 at (660, 31) from 31.3 s"}}}};

}  // namespace
}  // namespace velko::insectcatcher
