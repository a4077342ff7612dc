/*
 * Declares RouteDigger's pieces: two picture patterns and the single obstacle.
 */
#include "activity/Pieces.h"

namespace velko::routedigger {
namespace {

const Declared<PiecesRow> pieces{{.game = "RouteDigger", .pictures = {"ball_*", "hole_*", "obstacle"}}};

}  // namespace
}  // namespace velko::routedigger
