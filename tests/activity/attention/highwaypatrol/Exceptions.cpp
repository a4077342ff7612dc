/*
 * Accepts the HighwayPatrol title's cut into the band, since the road runs along its edge.
 */
#include "activity/Exceptions.h"

namespace velko::highwaypatrol {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "HighwayPatrol",
     .titleCut = TitleCut{.cuts = {{"into the band", BOTH}}, .why = "the road runs along the band's edge"}}};

}  // namespace
}  // namespace velko::highwaypatrol
