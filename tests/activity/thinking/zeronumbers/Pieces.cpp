/*
 * Names ZeroNumbers' piece pictures: the cell and the dust.
 */
#include "activity/Pieces.h"

namespace velko::zeronumbers {
namespace {

const Declared<PiecesRow> pieces{{.game = "ZeroNumbers", .pictures = {"cell", "dust_*"}}};

}  // namespace
}  // namespace velko::zeronumbers
