/*
 * Declares FastClick's PiecesRow, whose one picture pattern is `flower_*`.
 */
#include "activity/Pieces.h"

namespace velko::fastclick {
namespace {

const Declared<PiecesRow> pieces{{.game = "FastClick", .pictures = {"flower_*"}}};

}  // namespace
}  // namespace velko::fastclick
