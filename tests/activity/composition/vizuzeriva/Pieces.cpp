/*
 * Names VizuzeRiva's piece pictures, three groups by prefix and two pictures in full.
 */
#include "activity/Pieces.h"

namespace velko::vizuzeriva {
namespace {

const Declared<PiecesRow> pieces{
    {.game = "VizuzeRiva", .pictures = {"path_*", "bonus_*", "knight_*", "icon_king", "icon_dragon"}}};

}  // namespace
}  // namespace velko::vizuzeriva
