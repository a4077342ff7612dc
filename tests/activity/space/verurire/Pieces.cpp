/*
 * Names the flower pictures, by wildcard, as the game's pieces.
 */
#include "activity/Pieces.h"

namespace velko::verurire {
namespace {

const Declared<PiecesRow> pieces{{.game = "Verurire", .pictures = {"flower_*"}}};

}  // namespace
}  // namespace velko::verurire
