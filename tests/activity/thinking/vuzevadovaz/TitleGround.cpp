/*
 * Declares that the VuzeVadovaz title lies on paper tinted deep green.
 */
#include "activity/TitleGround.h"

namespace velko::vuzevadovaz {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "VuzeVadovaz", .ground = titlePaper("paper", 0x00562E)}}};

}  // namespace
}  // namespace velko::vuzevadovaz
