/*
 * Declares the KoreanOmok title ground: "paper" tinted 0x00562E.
 */
#include "activity/TitleGround.h"

namespace velko::koreanomok {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "KoreanOmok", .ground = titlePaper("paper", 0x00562E)}}};

}  // namespace
}  // namespace velko::koreanomok
