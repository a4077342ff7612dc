/*
 * Declares the pictures named "furry_" and onward as ColorMatch's pieces.
 */
#include "activity/Pieces.h"

namespace velko::colormatch {
namespace {

const Declared<PiecesRow> pieces{{.game = "ColorMatch", .pictures = {"furry_*"}}};

}  // namespace
}  // namespace velko::colormatch
