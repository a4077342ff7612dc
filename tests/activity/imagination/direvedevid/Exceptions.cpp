#include "activity/Exceptions.h"

namespace velko::direvedevid {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "DirevEdevid",
     .titleCut = TitleCut{.cuts = {{"into the band", BOTH}}, .why = "the crops grow along the band's edge"},
     .hardRuns = {{10}}}};

}  // namespace
}  // namespace velko::direvedevid
