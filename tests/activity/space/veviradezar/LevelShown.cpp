/*
 * Declares that a new level shows at once, so the row sets no `after`.
 */
#include "activity/LevelShown.h"

namespace velko::veviradezar {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "VeviRadezar", .when = NewLevel::atOnce}};

}  // namespace
}  // namespace velko::veviradezar
