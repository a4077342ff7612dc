/*
 * Declares that KoreanOmok shows a new level withBoard, after 1 s.
 */
#include "activity/LevelShown.h"

namespace velko::koreanomok {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "KoreanOmok", .when = NewLevel::withBoard, .after = 1s}};

}  // namespace
}  // namespace velko::koreanomok
