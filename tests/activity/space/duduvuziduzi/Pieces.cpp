/*
 * Declares DuDuvuziDuzi's pieces: the fruit and dummy icons and the condor.
 */
#include "activity/Pieces.h"

namespace velko::duduvuziduzi {
namespace {

const Declared<PiecesRow> pieces{
    {.game = "DuDuvuziDuzi", .pictures = {"icon_fruit_*", "icon_dummy_*", "icon_condor"}}};

}  // namespace
}  // namespace velko::duduvuziduzi
