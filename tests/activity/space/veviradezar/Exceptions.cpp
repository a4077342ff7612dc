/*
 * Declares the one cut that the title's picture makes, into the band, with the reason kept beside
 * it.
 */
#include "activity/Exceptions.h"

namespace velko::veviradezar {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "VeviRadezar",
     .titleCut = TitleCut{.cuts = {{"into the band", BOTH}},
                          .why = "the tower of layers stands with its middle on the band's edge"}}};

}  // namespace
}  // namespace velko::veviradezar
