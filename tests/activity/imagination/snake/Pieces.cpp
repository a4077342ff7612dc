/*
 * Lists the pictures that count as Snake's pieces, with wildcards for the snake's parts, and
 * excuses the title's apple for sharing a piece's art.
 */
#include "activity/Pieces.h"

namespace velko::snake {
namespace {

const Declared<PiecesRow> pieces{
    {.game = "Snake",
     .pictures = {"item_fruit", "head_*", "body_*", "tail_*"},
     .shared = {
         {.art = "noto:red-apple",
          .in = {"icon_apple"},
          .why = "the title's key of snake, wall and apple, behind the title, where nothing is played"}}}};

}  // namespace
}  // namespace velko::snake
