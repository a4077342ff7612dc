#include "activity/Exceptions.h"

namespace velko::darud {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "Darud",
     .caughtAsMeant =
         {{"Fruit under the centre box", 720,
           "a fruit that rises over the deadline, which the rules draw along the dashboard's "
           "lower edge, lies under the boxes while the warning blinks, and ends the play if it "
           "stays five seconds: 321 x 321 at (206, 31) from 96.3 s"},
          {"Fruit beyond the top edge", 720,
           "the box has no lid: as it overflows, a fruit that grows under others lifts them past the "
           "top until the deadline ends the play: 194 x 194 at (185, -30) at 112.2 s"}},
     .hardRuns = {{51}, {52}, {58}}}};

}  // namespace
}  // namespace velko::darud
