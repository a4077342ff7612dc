/*
 * Declares that a new RizidIzador level shows with its board, after 1s.
 */
#include "activity/LevelShown.h"

namespace velko::rizidizador {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "RizidIzador", .when = NewLevel::withBoard, .after = 1s}};

}  // namespace
}  // namespace velko::rizidizador
