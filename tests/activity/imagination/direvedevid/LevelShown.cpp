/*
 * Declares that DirevEdevid's level is shown `withBoard`, with one second after.
 */
#include "activity/LevelShown.h"

namespace velko::direvedevid {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "DirevEdevid", .when = NewLevel::withBoard, .after = 1s}};

}  // namespace
}  // namespace velko::direvedevid
