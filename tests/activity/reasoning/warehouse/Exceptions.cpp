/*
 * Lets WareHouse's title picture be cut at the band, both sides and the top, since its floor tiles
 * fill the whole picture.
 */
#include "activity/Exceptions.h"

namespace velko::warehouse {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "WareHouse",
     .titleCut = TitleCut{.cuts = {{"into the band", BOTH},
                                   {"off the left side", BOTH},
                                   {"off the right side", BOTH},
                                   {"off the top", BOTH}},
                          .why = "its floor tiles pave the whole picture"}}};

}  // namespace
}  // namespace velko::warehouse
