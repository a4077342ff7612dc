/*
 * Declares that textures matching food_* are listed as ChefSlash's pieces.
 */
#include "activity/Pieces.h"

namespace velko::chefslash {
namespace {

const Declared<PiecesRow> pieces{{.game = "ChefSlash", .pictures = {"food_*"}}};

}  // namespace
}  // namespace velko::chefslash
