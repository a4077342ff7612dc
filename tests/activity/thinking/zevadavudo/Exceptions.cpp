/*
 * Declares the one cut ZevAdaVudo's title may have, off the top at 720, together with the reason
 * for it.
 */
#include "activity/Exceptions.h"

namespace velko::zevadavudo {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "ZevAdaVudo",
     .titleCut = TitleCut{.cuts = {{"off the top", 720}},
                          .why = "the village stands at its own size on its line, and on a short screen the "
                                 "tall tree's crown sways past the top"}}};

}  // namespace
}  // namespace velko::zevadavudo
