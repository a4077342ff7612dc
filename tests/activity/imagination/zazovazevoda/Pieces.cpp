/*
 * Registers the watercolor_* pictures as Zazovazevoda's pieces, matched by name pattern.
 */
#include "activity/Pieces.h"

namespace velko::zazovazevoda {
namespace {

const Declared<PiecesRow> pieces{{.game = "Zazovazevoda", .pictures = {"watercolor_*"}}};

}  // namespace
}  // namespace velko::zazovazevoda
