/*
 * Names the pictures that are SpaceTraveler's pieces, comets by wildcard.
 */
#include "activity/Pieces.h"

namespace velko::spacetraveler {
namespace {

const Declared<PiecesRow> pieces{
    {.game = "SpaceTraveler", .pictures = {"comet_*", "orbit_planet", "spaceship"}}};

}  // namespace
}  // namespace velko::spacetraveler
