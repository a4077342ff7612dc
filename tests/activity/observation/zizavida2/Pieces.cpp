/*
 * Registers ZizAvida2's pieces, naming their pictures by the pattern ball_*.
 */
#include "activity/Pieces.h"

namespace velko::zizavida2 {
namespace {

const Declared<PiecesRow> pieces{{.game = "ZizAvida2", .pictures = {"ball_*"}}};

}  // namespace
}  // namespace velko::zizavida2
