/*
 * Declares the pictures that count as RuvaVuru's pieces.
 */
#include "activity/Pieces.h"

namespace velko::ruvavuru {
namespace {

const Declared<PiecesRow> pieces{{.game = "RuvaVuru", .pictures = {"golf_ball", "holecup", "golf_flag"}}};

}  // namespace
}  // namespace velko::ruvavuru
