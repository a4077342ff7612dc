/*
 * Declares the name patterns of DevurUrez's piece pictures, and one shared art pattern, `noto:*`,
 * which is excused in the title scene with its reason.
 */
#include "activity/Pieces.h"

namespace velko::devururez {
namespace {

const Declared<PiecesRow> pieces{
    {.game = "DevurUrez",
     .pictures = {"alphabet_*", "animal_*", "drink_*", "pencil_*", "shirt_*", "sweet_*"},
     .shared = {{.art = "noto:*",
                 .in = {"title"},
                 .why = "the title's camera shows one of the play's photos as the game's sign, behind the "
                        "title, where nothing is played"}}}};

}  // namespace
}  // namespace velko::devururez
