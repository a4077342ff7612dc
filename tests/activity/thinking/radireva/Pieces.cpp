/*
 * Declares the arrow, escalator, teleport and doggy pictures as RadirEva's pieces.
 */
#include "activity/Pieces.h"

namespace velko::radireva {
namespace {

const Declared<PiecesRow> pieces{
    {.game = "RadirEva", .pictures = {"arrow_*", "escalator_*", "teleport_*", "doggy_*"}}};

}  // namespace
}  // namespace velko::radireva
