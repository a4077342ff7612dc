/*
 * Declares the ground of VavezoVedovo's title: paper tinted 0x0071B9.
 */
#include "activity/TitleGround.h"

namespace velko::vavezovedovo {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "VavezoVedovo", .ground = titlePaper("paper", 0x0071B9)}}};

}  // namespace
}  // namespace velko::vavezovedovo
