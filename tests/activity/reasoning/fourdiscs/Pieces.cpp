/*
 * Declares FourDiscs' pieces: the pictures whose names begin with disc_.
 */
#include "activity/Pieces.h"

namespace velko::fourdiscs {
namespace {

const Declared<PiecesRow> pieces{{.game = "FourDiscs", .pictures = {"disc_*"}}};

}  // namespace
}  // namespace velko::fourdiscs
