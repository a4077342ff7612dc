/*
 * Declares for DoviduRuvavizi a title picture cut into the band, as its riders straddle the band's
 * edge.
 */
#include "activity/Exceptions.h"

namespace velko::doviduruvavizi {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "DoviduRuvavizi",
     .titleCut = TitleCut{.cuts = {{"into the band", BOTH}},
                          .why = "the title's riders are centred on the band's edge"}}};

}  // namespace
}  // namespace velko::doviduruvavizi
