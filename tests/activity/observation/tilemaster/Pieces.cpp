/*
 * Declares the parasol_ and umbrella_ pictures as TileMaster's pieces.
 */
#include "activity/Pieces.h"

namespace velko::tilemaster {
namespace {

const Declared<PiecesRow> pieces{{.game = "TileMaster", .pictures = {"parasol_*", "umbrella_*"}}};

}  // namespace
}  // namespace velko::tilemaster
