/*
 * Declares FishRace's pieces: the hero's pictures and those beginning with fish.
 */
#include "activity/Pieces.h"

namespace velko::fishrace {
namespace {

const Declared<PiecesRow> pieces{{.game = "FishRace", .pictures = {"hero_*", "fish*"}}};

}  // namespace
}  // namespace velko::fishrace
