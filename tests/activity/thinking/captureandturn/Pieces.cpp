/*
 * Declares CaptureAndTurn's piece pictures by two name patterns, balls and bowls.
 */
#include "activity/Pieces.h"

namespace velko::captureandturn {
namespace {

const Declared<PiecesRow> pieces{{.game = "CaptureAndTurn", .pictures = {"ball_*", "bowl_*"}}};

}  // namespace
}  // namespace velko::captureandturn
