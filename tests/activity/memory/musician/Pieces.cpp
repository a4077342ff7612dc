/*
 * Declares which pictures are Musician's pieces, by one name pattern for each of eight animals.
 */
#include "activity/Pieces.h"

namespace velko::musician {
namespace {

const Declared<PiecesRow> pieces{
    {.game = "Musician",
     .pictures = {"bison_*", "cat_*", "chicken_*", "dog_*", "sheep_*", "frog_*", "penguin_*", "pig_*"}}};

}  // namespace
}  // namespace velko::musician
