/*
 * Declares WordSearch's title paper with its own copy of the play ground's texture and tint.
 */
#include "activity/TitleGround.h"

namespace velko::wordsearch {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "WordSearch", .ground = titlePaper("NaturalT-027", 0x5861A9)}}};

}  // namespace
}  // namespace velko::wordsearch
