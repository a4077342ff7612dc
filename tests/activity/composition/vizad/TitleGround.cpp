/*
 * Gives VizAd's title a paper ground tinted 0x3E4A1D.
 */
#include "activity/TitleGround.h"

namespace velko::vizad {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "VizAd", .ground = titlePaper("paper", 0x3E4A1D)}}};

}  // namespace
}  // namespace velko::vizad
