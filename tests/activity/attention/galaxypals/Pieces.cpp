/*
 * A static row naming the GalaxyPals piece pictures, the cockpits by a pattern.
 */
#include "activity/Pieces.h"

namespace velko::galaxypals {
namespace {

const Declared<PiecesRow> pieces{{.game = "GalaxyPals", .pictures = {"cockpit*", "spaceship", "fuel_cell"}}};

}  // namespace
}  // namespace velko::galaxypals
