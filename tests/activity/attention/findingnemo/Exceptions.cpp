/*
 * Declares that FindingNemo's title drawing may be cut at both sides and by the band, and nothing
 * about its play.
 */
#include "activity/Exceptions.h"

namespace velko::findingnemo {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "FindingNemo",
     .titleCut = TitleCut{
         .cuts = {{"into the band", BOTH}, {"off the left side", BOTH}, {"off the right side", BOTH}},
         .why = "the sea and its fish run on down behind the band"}}};

}  // namespace
}  // namespace velko::findingnemo
