#include "activity/Pieces.h"

namespace velko::whoseshadow {
namespace {

const Declared<PiecesRow> pieces{{.game = "WhoseShadow", .pictures = {"bag_*", "glasses_*", "hat_*"}}};

}  // namespace
}  // namespace velko::whoseshadow
