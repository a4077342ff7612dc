/*
 * Declares the MakingNumber row for the title ground, a tinted title paper.
 */
#include "activity/TitleGround.h"

namespace velko::makingnumber {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "MakingNumber", .ground = titlePaper("paper", 0xB7CDD9)}}};

}  // namespace
}  // namespace velko::makingnumber
