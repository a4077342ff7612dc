/*
 * Declares which finding in Darud is meant to occur, and which runs count as hard.
 */
#include "activity/Exceptions.h"

namespace velko::darud {
namespace {

// The dashboard's lower edge is the deadline itself, so a fruit piled over the line reaches under
// the dashboard.
const Declared<Exceptions> exceptions{
    {.game = "Darud",
     .caughtAsMeant = {{"Fruit under the centre box", 720,
                        "a fruit that rises over the deadline, which the rules draw along the dashboard's "
                        "lower edge, lies under the boxes while the warning blinks, and ends the play if it "
                        "stays five seconds: 258 x 258 at (720, 40) from 186.3 s"}},
     .hardRuns = {{51}, {52}, {58}}}};

}  // namespace
}  // namespace velko::darud
