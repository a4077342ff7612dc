/*
 * Declares FoodTruck's draw-call exception, 22 calls, and keeps the reason beside the figure. By
 * that reason the six chained dishes alone take 6 * 2 = 12 of them.
 */
#include "activity/Exceptions.h"

namespace velko::foodtruck {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "FoodTruck",
     .overBudget =
         OverBudget{.drawCalls = 22,
                    .why = "the dishes stand in two staggered rows whose pictures and shadows overlap "
                           "their neighbours' at the corners, so that six of them in a chain take two "
                           "calls each, and the truck's pictures lie on three pages that take turns "
                           "under them"}}};

}  // namespace
}  // namespace velko::foodtruck
