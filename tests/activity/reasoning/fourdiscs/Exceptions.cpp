/*
 * Declares one cut for FourDiscs' title picture, off the right side and paired with 720, and keeps
 * the reason for it beside the entry.
 */
#include "activity/Exceptions.h"

namespace velko::fourdiscs {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "FourDiscs",
     .titleCut = TitleCut{.cuts = {{"off the right side", 720}},
                          .why = "the row of the board runs across the whole width from the left edge; on a "
                                 "short screen its cells are smaller and the last one runs on past the right "
                                 "edge"}}};

}  // namespace
}  // namespace velko::fourdiscs
