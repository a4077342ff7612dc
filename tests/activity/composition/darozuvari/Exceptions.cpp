/*
 * Declares two cuts allowed to DaroZuvAri's title, into the band and off the top, together with
 * their reason.
 */
#include "activity/Exceptions.h"

namespace velko::darozuvari {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "DaroZuvAri",
     .titleCut = TitleCut{.cuts = {{"into the band", BOTH}, {"off the top", BOTH}},
                          .why = "the board in its tray stands with its middle halfway down the top half"}}};

}  // namespace
}  // namespace velko::darozuvari
