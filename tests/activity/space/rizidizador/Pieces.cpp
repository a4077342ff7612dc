/*
 * Declares RizidIzador's pieces: the ball, the crabs and the starfish.
 */
#include "activity/Pieces.h"

namespace velko::rizidizador {
namespace {

const Declared<PiecesRow> pieces{{.game = "RizidIzador", .pictures = {"ball", "crab_*", "starfish_*"}}};

}  // namespace
}  // namespace velko::rizidizador
