/*
 * A static row naming HighwayPatrol's obstacle and truck pictures by pattern.
 */
#include "activity/Pieces.h"

namespace velko::highwaypatrol {
namespace {

const Declared<PiecesRow> pieces{{.game = "HighwayPatrol", .pictures = {"obstacle_*", "truck_*"}}};

}  // namespace
}  // namespace velko::highwaypatrol
