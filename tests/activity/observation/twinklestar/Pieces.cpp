/*
 * Declares TwinkleStar's pieces by the pattern `pattern_*` instead of naming each picture.
 */
#include "activity/Pieces.h"

namespace velko::twinklestar {
namespace {

const Declared<PiecesRow> pieces{{.game = "TwinkleStar", .pictures = {"pattern_*"}}};

}  // namespace
}  // namespace velko::twinklestar
