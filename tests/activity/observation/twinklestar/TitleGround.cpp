/*
 * Declares TwinkleStar's title ground as "stars" paper, passing no colour beside the texture.
 */
#include "activity/TitleGround.h"

namespace velko::twinklestar {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "TwinkleStar", .ground = titlePaper("stars")}}};

}  // namespace
}  // namespace velko::twinklestar
