/*
 * Declares FoodTruck's pieces by four picture name patterns, and lists one shared drawing, the
 * carrot in the rabbit's pictures, with the reason for it.
 */
#include "activity/Pieces.h"

namespace velko::foodtruck {
namespace {

const Declared<PiecesRow> pieces{
    {.game = "FoodTruck",
     .pictures = {"pizza_*", "icecream_*", "italian_*", "lunchbox_*"},
     .shared = {{.art = "noto:carrot",
                 .in = {"rabbit"},
                 .why = "the rabbit customer's coat print, on a customer who takes no touch and away from "
                        "the order's bubble and the menu, where the child looks"}}}};

}  // namespace
}  // namespace velko::foodtruck
