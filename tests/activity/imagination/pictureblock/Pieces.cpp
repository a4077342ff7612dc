/*
 * Declares PictureBlock's pieces by picture pattern, and records why the art that its title shares
 * with them is allowed there.
 */
#include "activity/Pieces.h"

namespace velko::pictureblock {
namespace {

const Declared<PiecesRow> pieces{
    {.game = "PictureBlock",
     .pictures = {"animal_life_*"},
     .shared = {{.art = "noto:*",
                 .in = {"title_*"},
                 .why = "the title's paintings are the puzzles' own pictures, shown whole as the game's "
                        "sign, behind the title, where nothing is played"}}}};

}  // namespace
}  // namespace velko::pictureblock
