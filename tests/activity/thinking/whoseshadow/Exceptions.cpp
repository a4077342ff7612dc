/*
 * Declares the one overflow that WhoseShadow is allowed, for a guest's image on a stage 720 high.
 * The quoted box starts at 365 and is 431 tall, so it ends at 796, 76 past the edge.
 */
#include "activity/Exceptions.h"

namespace velko::whoseshadow {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "WhoseShadow",
     .caughtAsMeant = {{"Guest/Image beyond the bottom edge", 720,
                        "a guest at the counter is taller than a short screen leaves below the goods of the "
                        "shelf behind it; it stands with its head and what it carries clear of them, so that "
                        "the child sees every item, and its legs run on past the bottom edge: 164 x 431 at "
                        "(228, 365) at 36.7 s"}}}};

}  // namespace
}  // namespace velko::whoseshadow
