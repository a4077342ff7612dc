/*
 * Declares the cut that MemoryArtist's title may make into the band, with the bridge's place as
 * its reason.
 */
#include "activity/Exceptions.h"

namespace velko::memoryartist {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "MemoryArtist",
     .titleCut = TitleCut{.cuts = {{"into the band", BOTH}},
                          .why = "the title's bridge has its middle on the band's edge"}}};

}  // namespace
}  // namespace velko::memoryartist
