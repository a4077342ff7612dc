#include "activity/Exceptions.h"

namespace velko::numberpyramid {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "NumberPyramid",
     .titleCut = TitleCut{.cuts = {{"into the band", BOTH}}, .why = "its floors rise from behind the band"}}};

}  // namespace
}  // namespace velko::numberpyramid
