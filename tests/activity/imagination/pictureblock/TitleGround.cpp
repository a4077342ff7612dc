/*
 * Declares PictureBlock's title ground, with the same paper and tint as in play.
 */
#include "activity/TitleGround.h"

namespace velko::pictureblock {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "PictureBlock", .ground = titlePaper("paper", 0x004080)}}};

}  // namespace
}  // namespace velko::pictureblock
