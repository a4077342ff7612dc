/*
 * Lists the eight animal pictures that count as WhoLiar's pieces.
 */
#include "activity/Pieces.h"

namespace velko::wholiar {
namespace {

// The _1 ending matches the textures other tests build from ALL_TYPES.
const Declared<PiecesRow> pieces{{.game = "WhoLiar",
                                  .pictures = {"blowfish_1", "crab_1", "crayfish_1", "shark_1", "turtle_1",
                                               "ray_1", "seaanemone_1", "seahorse_1"}}};

}  // namespace
}  // namespace velko::wholiar
