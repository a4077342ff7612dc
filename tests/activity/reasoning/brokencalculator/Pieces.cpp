/*
 * Declares the name patterns of BrokenCalculator's piece pictures: items, digits and keys.
 */
#include "activity/Pieces.h"

namespace velko::brokencalculator {
namespace {

const Declared<PiecesRow> pieces{{.game = "BrokenCalculator", .pictures = {"item_*", "digit_*", "key_*"}}};

}  // namespace
}  // namespace velko::brokencalculator
