/*
 * Declares one row for MissingBlock's tutorial, with the tint of its title and playground and, in
 * words, what its demo covers.
 */
#include "activity/TutorialGround.h"

namespace velko::missingblock {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "MissingBlock",
     .tint = 0x004080,
     .shows = 0.45,
     .covers =
         "Its demo is a second Game, drawn at 90 % size with its top-left corner at x 63 (its photo board)",
     .demoAtTheArrow = "the candidate squares as they are dealt in from the right edge"}};

}  // namespace
}  // namespace velko::missingblock
