/*
 * Lets the title's sweets be cut by the band at 960 and by the right side at both heights:
 * fourteen columns make 1344.
 */
#include "activity/Exceptions.h"

namespace velko::rovaridad2 {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "Rovaridad2",
     .titleCut = TitleCut{.cuts = {{"into the band", 960}, {"off the right side", BOTH}},
                          .why = "the wall of sweets, fourteen columns of 96, covers the whole top half"}}};

}  // namespace
}  // namespace velko::rovaridad2
