/*
 * Declares the title ground of Suitcase: wood6 paper tinted 0xB47916.
 */
#include "activity/TitleGround.h"

namespace velko::suitcase {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "Suitcase", .ground = titlePaper("wood6", 0xB47916)}}};

}  // namespace
}  // namespace velko::suitcase
