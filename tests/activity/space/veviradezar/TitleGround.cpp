/*
 * Grounds the title on `paper`, in the same tint as the tutorial's row.
 */
#include "activity/TitleGround.h"

namespace velko::veviradezar {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "VeviRadezar", .ground = titlePaper("paper", 0x8ABFC6)}}};

}  // namespace
}  // namespace velko::veviradezar
