/*
 * Declares SpeedyBoats' pieces: every enemy_* picture and the hero's boat.
 */
#include "activity/Pieces.h"

namespace velko::speedyboats {
namespace {

const Declared<PiecesRow> pieces{{.game = "SpeedyBoats", .pictures = {"enemy_*", "hero_boat"}}};

}  // namespace
}  // namespace velko::speedyboats
