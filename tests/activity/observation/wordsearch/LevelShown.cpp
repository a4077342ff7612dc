/*
 * Declares that WordSearch never shows a new level, where TwinkleStar does at once.
 */
#include "activity/LevelShown.h"

namespace velko::wordsearch {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "WordSearch", .when = NewLevel::never}};

}  // namespace
}  // namespace velko::wordsearch
