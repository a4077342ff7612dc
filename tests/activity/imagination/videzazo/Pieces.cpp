/*
 * Lists Videzazo's piece pictures by two name patterns, with no whole names.
 */
#include "activity/Pieces.h"

namespace velko::videzazo {
namespace {

const Declared<PiecesRow> pieces{{.game = "Videzazo", .pictures = {"piece_*", "block_*"}}};

}  // namespace
}  // namespace velko::videzazo
