/*
 * Names the piece pictures of "ScratchSniff" by two patterns, "photo_*" and "criteria_*".
 */
#include "activity/Pieces.h"

namespace velko::scratchsniff {
namespace {

const Declared<PiecesRow> pieces{{.game = "ScratchSniff", .pictures = {"photo_*", "criteria_*"}}};

}  // namespace
}  // namespace velko::scratchsniff
