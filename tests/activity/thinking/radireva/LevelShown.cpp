/*
 * Declares that RadirEva shows a new level with its start, after 2 s.
 */
#include "activity/LevelShown.h"

namespace velko::radireva {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "RadirEva", .when = NewLevel::withStart, .after = 2s}};

}  // namespace
}  // namespace velko::radireva
