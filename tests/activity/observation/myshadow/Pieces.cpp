/*
 * Declares by wildcard which pictures are MyShadow's pieces, and the one screen where noto art may
 * also appear, with the reason.
 */
#include "activity/Pieces.h"

namespace velko::myshadow {
namespace {

const Declared<PiecesRow> pieces{
    {.game = "MyShadow",
     .pictures = {"car_*", "christmas_*", "flower_*", "insect_*", "toy_*", "vegetable_*", "cast_*"},
     .shared = {{.art = "noto:*",
                 .in = {"screenshot"},
                 .why = "the title's figures beside their shadows, as the game's sign, behind the title, "
                        "where nothing is played"}}}};

}  // namespace
}  // namespace velko::myshadow
