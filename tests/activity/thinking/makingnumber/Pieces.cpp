/*
 * Declares the MakingNumber row for piece pictures: train, cargo box and operands.
 */
#include "activity/Pieces.h"

namespace velko::makingnumber {
namespace {

const Declared<PiecesRow> pieces{{.game = "MakingNumber", .pictures = {"train_*", "cargo_box", "operand_*"}}};

}  // namespace
}  // namespace velko::makingnumber
