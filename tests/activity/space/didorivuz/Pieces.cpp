/*
 * Declares DidoRivuz's pieces: the pictures whose names begin with shape_.
 */
#include "activity/Pieces.h"

namespace velko::didorivuz {
namespace {

const Declared<PiecesRow> pieces{{.game = "DidoRivuz", .pictures = {"shape_*"}}};

}  // namespace
}  // namespace velko::didorivuz
