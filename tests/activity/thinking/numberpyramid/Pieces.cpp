/*
 * Declares the stone_* pictures as the pieces of NumberPyramid.
 */
#include "activity/Pieces.h"

namespace velko::numberpyramid {
namespace {

const Declared<PiecesRow> pieces{{.game = "NumberPyramid", .pictures = {"stone_*"}}};

}  // namespace
}  // namespace velko::numberpyramid
