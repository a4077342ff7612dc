#include "activity/Exceptions.h"

namespace velko::eightsquare {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "EightSquare",
     .titleCut =
         TitleCut{.cuts = {{"off the top", 720}}, .why = "the moles climb out of mounds behind the band"},
     .hardRuns = {{3}}}};

}  // namespace
}  // namespace velko::eightsquare
