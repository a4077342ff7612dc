/*
 * Excuses Jigsaw's title pieces: turned about the top-left corner, they reach into the band and
 * past the left side.
 */
#include "activity/Exceptions.h"

namespace velko::jigsaw {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "Jigsaw",
     .titleCut =
         TitleCut{.cuts = {{"into the band", BOTH}, {"off the left side", BOTH}},
                  .why = "the pieces lie at three quarters of their size, fanned from the top-left corner"}}};

}  // namespace
}  // namespace velko::jigsaw
