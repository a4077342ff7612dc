/*
 * Declares for ZiradUvEzuzado that a new level is shown NewLevel::atOnce.
 */
#include "activity/LevelShown.h"

namespace velko::ziraduvezuzado {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "ZiradUvEzuzado", .when = NewLevel::atOnce}};

}  // namespace
}  // namespace velko::ziraduvezuzado
