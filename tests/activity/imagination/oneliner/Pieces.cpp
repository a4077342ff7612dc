/*
 * Declares OneLiner's row of piece pictures, two of them as starred patterns.
 */
#include "activity/Pieces.h"

namespace velko::oneliner {
namespace {

const Declared<PiecesRow> pieces{{.game = "OneLiner", .pictures = {"ghost*", "point", "rip_*"}}};

}  // namespace
}  // namespace velko::oneliner
