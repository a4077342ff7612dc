/*
 * Declares GardenerDilemma's pieces by picture name, with one pattern covering the items.
 */
#include "activity/Pieces.h"

namespace velko::gardenerdilemma {
namespace {

const Declared<PiecesRow> pieces{{.game = "GardenerDilemma", .pictures = {"item_*", "seed_bag"}}};

}  // namespace
}  // namespace velko::gardenerdilemma
