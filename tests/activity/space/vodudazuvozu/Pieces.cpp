/*
 * Names the play's pieces by texture: `hexa_tile` exactly, the fox's by wildcard.
 */
#include "activity/Pieces.h"

namespace velko::vodudazuvozu {
namespace {

const Declared<PiecesRow> pieces{{.game = "VoduDazUvozu", .pictures = {"hexa_tile", "fox_*"}}};

}  // namespace
}  // namespace velko::vodudazuvozu
