/*
 * Declares the pictures of BonteWinter's pieces, by the pattern ball_*.
 */
#include "activity/Pieces.h"

namespace velko::bontewinter {
namespace {

const Declared<PiecesRow> pieces{{.game = "BonteWinter", .pictures = {"ball_*"}}};

}  // namespace
}  // namespace velko::bontewinter
