/*
 * Declares the exceptions made for Collapse as one constant. Its title wall is 14 * 96 = 1344
 * wide, 64 more than the screen's 1280.
 */
#include "activity/Exceptions.h"

namespace velko::collapse {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "Collapse",
     .titleCut = TitleCut{.cuts = {{"into the band", 960}, {"off the right side", BOTH}},
                          .why = "the wall of gifts, fourteen columns of 96, covers the whole top half"},
     .hardRuns = {{5, 960}, {6}}}};

}  // namespace
}  // namespace velko::collapse
