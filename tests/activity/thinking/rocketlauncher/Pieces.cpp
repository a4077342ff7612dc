/*
 * Names RocketLauncher's piece pictures by two wildcard patterns, rockets and planets.
 */
#include "activity/Pieces.h"

namespace velko::rocketlauncher {
namespace {

const Declared<PiecesRow> pieces{{.game = "RocketLauncher", .pictures = {"rocket_*", "planet_*"}}};

}  // namespace
}  // namespace velko::rocketlauncher
