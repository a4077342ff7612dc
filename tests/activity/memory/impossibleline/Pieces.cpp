/*
 * Declares by name pattern which pictures count as ImpossibleLine's pieces, the cupid included.
 */
#include "activity/Pieces.h"

namespace velko::impossibleline {
namespace {

const Declared<PiecesRow> pieces{
    {.game = "ImpossibleLine", .pictures = {"barrier*", "start_point", "heart_*", "cupid_*"}}};

}  // namespace
}  // namespace velko::impossibleline
