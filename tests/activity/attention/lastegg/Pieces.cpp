/*
 * Names LastEgg's pieces by picture name patterns: eggs, foxes and hens.
 */
#include "activity/Pieces.h"

namespace velko::lastegg {
namespace {

const Declared<PiecesRow> pieces{{.game = "LastEgg", .pictures = {"egg_*", "hungry_fox_*", "coop_hen*"}}};

}  // namespace
}  // namespace velko::lastegg
