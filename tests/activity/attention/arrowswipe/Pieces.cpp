/*
 * Declares by name pattern which pictures are ArrowSwipe's pieces.
 */
#include "activity/Pieces.h"

namespace velko::arrowswipe {
namespace {

const Declared<PiecesRow> pieces{{.game = "ArrowSwipe", .pictures = {"fish_*", "hero_*", "shark_*"}}};

}  // namespace
}  // namespace velko::arrowswipe
