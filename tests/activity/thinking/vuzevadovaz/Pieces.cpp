/*
 * Declares the ball_* pictures as the pieces of VuzeVadovaz.
 */
#include "activity/Pieces.h"

namespace velko::vuzevadovaz {
namespace {

const Declared<PiecesRow> pieces{{.game = "VuzeVadovaz", .pictures = {"ball_*"}}};

}  // namespace
}  // namespace velko::vuzevadovaz
