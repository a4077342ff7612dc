/*
 * Declares VovedIdoRodare's title ground as paper with the colour 0x9E9313.
 */
#include "activity/TitleGround.h"

namespace velko::vovedidorodare {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "VovedIdoRodare", .ground = titlePaper("paper", 0x9E9313)}}};

}  // namespace
}  // namespace velko::vovedidorodare
