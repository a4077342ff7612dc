/*
 * Declares FluffyCuddlies' row of pieces, pictured by "fruit_*" and "juice_*".
 */
#include "activity/Pieces.h"

namespace velko::fluffycuddlies {
namespace {

const Declared<PiecesRow> pieces{{.game = "FluffyCuddlies", .pictures = {"fruit_*", "juice_*"}}};

}  // namespace
}  // namespace velko::fluffycuddlies
