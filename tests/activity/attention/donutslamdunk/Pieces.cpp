/*
 * Declares DonutSlamDunk's pieces by picture name; donut_* takes in donut_0 to donut_5.
 */
#include "activity/Pieces.h"

namespace velko::donutslamdunk {
namespace {

const Declared<PiecesRow> pieces{
    {.game = "DonutSlamDunk", .pictures = {"donut_*", "candy_color", "catching_hand"}}};

}  // namespace
}  // namespace velko::donutslamdunk
