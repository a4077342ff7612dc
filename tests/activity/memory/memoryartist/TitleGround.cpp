/*
 * Declares the ground of MemoryArtist's title, built from "paper" and the play ground's tint.
 */
#include "activity/TitleGround.h"

namespace velko::memoryartist {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "MemoryArtist", .ground = titlePaper("paper", 0x5393BC)}}};

}  // namespace
}  // namespace velko::memoryartist
