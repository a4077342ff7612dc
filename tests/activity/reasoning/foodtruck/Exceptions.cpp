#include "activity/Exceptions.h"

namespace velko::foodtruck {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "FoodTruck",
     .overBudget =
         OverBudget{.drawCalls = 24,
                    .why = "the dishes stand in two staggered rows whose pictures and shadows overlap "
                           "their neighbours' at the corners, so each is drawn in its turn, and the "
                           "truck's pictures lie on three pages that take turns under them"}}};

}  // namespace
}  // namespace velko::foodtruck
