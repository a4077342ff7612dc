/*
 * Declares FindThePug's tutorial ground with a .shows of 0.25 and, in words, what the demo covers.
 * It sets no tint and lists that under .departs, together with the reason.
 */
#include "activity/TutorialGround.h"

namespace velko::findthepug {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "FindThePug",
     .shows = 0.25,
     .covers = "Its demo is a full-size Game; the photo \"starts at x 384 and so reaches the right edge\", "
               "on \"the texture \"paper\" (the photo's paper)\"",
     .demoAtTheArrow = "the photo, running to the right edge, and the buttons on it",
     .demoUnderTheBand = "the photo's frame, centred below the dashboard as in play",
     .departs = {
         {Aspect::tint, "the tutorial shares the title's cream paper, where its rules name no tint"}}}};

}  // namespace
}  // namespace velko::findthepug
