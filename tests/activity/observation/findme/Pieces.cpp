/*
 * Declares FindMe's PiecesRow, with picture patterns for hero and nobody.
 */
#include "activity/Pieces.h"

namespace velko::findme {
namespace {

const Declared<PiecesRow> pieces{{.game = "FindMe", .pictures = {"hero_*", "nobody_*"}}};

}  // namespace
}  // namespace velko::findme
