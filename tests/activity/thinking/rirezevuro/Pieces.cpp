/*
 * Names RireZevuro's piece pictures by wildcard; pipe_bend matches the first.
 */
#include "activity/Pieces.h"

namespace velko::rirezevuro {
namespace {

const Declared<PiecesRow> pieces{{.game = "RireZevuro", .pictures = {"pipe_*", "tube_*"}}};

}  // namespace
}  // namespace velko::rirezevuro
