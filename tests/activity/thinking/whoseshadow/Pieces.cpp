/*
 * Names the pictures that count as WhoseShadow's pieces, by wildcard patterns.
 */
#include "activity/Pieces.h"

namespace velko::whoseshadow {
namespace {

const Declared<PiecesRow> pieces{
    {.game = "WhoseShadow", .pictures = {"bag_*", "glasses_*", "hat_*", "guest_*"}}};

}  // namespace
}  // namespace velko::whoseshadow
