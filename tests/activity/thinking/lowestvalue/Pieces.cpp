/*
 * Declares the LowestValue row for piece pictures, matched by one pattern.
 */
#include "activity/Pieces.h"

namespace velko::lowestvalue {
namespace {

const Declared<PiecesRow> pieces{{.game = "LowestValue", .pictures = {"thread_*"}}};

}  // namespace
}  // namespace velko::lowestvalue
