/*
 * Declares PinCracker's pieces by four full picture names, with no patterns.
 */
#include "activity/Pieces.h"

namespace velko::pincracker {
namespace {

const Declared<PiecesRow> pieces{
    {.game = "PinCracker", .pictures = {"keypad", "keyup", "keydown", "lcd_display"}}};

}  // namespace
}  // namespace velko::pincracker
