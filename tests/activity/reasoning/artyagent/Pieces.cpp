/*
 * Declares which pictures serve as ArtyAgent's pieces, by nine name patterns that each end in a
 * wildcard.
 */
#include "activity/Pieces.h"

namespace velko::artyagent {
namespace {

const Declared<PiecesRow> pieces{{.game = "ArtyAgent",
                                  .pictures = {"cat_*", "dog_*", "ghost_*", "goblin_*", "kitty_*",
                                               "pumpkin_*", "robot_*", "scarecrow_*", "witch_*"}}};

}  // namespace
}  // namespace velko::artyagent
