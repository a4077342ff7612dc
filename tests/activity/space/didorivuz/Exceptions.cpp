/*
 * Declares DidoRivuz's exceptions: its title picture may be cut into the band at both heights and
 * off the top at 720, for the reason given.
 */
#include "activity/Exceptions.h"

namespace velko::didorivuz {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "DidoRivuz",
     .titleCut =
         TitleCut{.cuts = {{"into the band", BOTH}, {"off the top", 720}},
                  .why = "the board turns at three quarters of its size on its tray with its middle on "
                         "the band's top edge; on a short screen the tray's rim and the upper saucer "
                         "run off the top"}}};

}  // namespace
}  // namespace velko::didorivuz
