/*
 * Declares what WhoLiar's title is excused from, each exception with its reason in words.
 */
#include "activity/Exceptions.h"

namespace velko::wholiar {
namespace {

// The cut is listed for 720 only; 960 has no entry.
const Declared<Exceptions> exceptions{
    {.game = "WhoLiar",
     .titleCut = TitleCut{.cuts = {{"off the top", 720}},
                          .why = "the animals stand at their own size with their feet on the band, and their "
                                 "bubbles rise past the top of the screen"},
     .titleAnswers = "its tags speak when tapped, as in play; its own test shows it"}};

}  // namespace
}  // namespace velko::wholiar
