/*
 * Declares PictureBlock's new level row as withTick, leaving after at its default.
 */
#include "activity/LevelShown.h"

namespace velko::pictureblock {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "PictureBlock", .when = NewLevel::withTick}};

}  // namespace
}  // namespace velko::pictureblock
