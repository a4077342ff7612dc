/*
 * Declares FindingNemo's title ground: the paper texture in the colour its tutorial shares.
 */
#include "activity/TitleGround.h"

namespace velko::findingnemo {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "FindingNemo", .ground = titlePaper("paper", 0x27AAE1)}}};

}  // namespace
}  // namespace velko::findingnemo
