#include "activity/Exceptions.h"

namespace velko::memoryartist {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "MemoryArtist",
     .titleCut = TitleCut{.cuts = {{"into the band", BOTH}},
                          .why = "the drums and the bridge stand on the band's edge"}}};

}  // namespace
}  // namespace velko::memoryartist
