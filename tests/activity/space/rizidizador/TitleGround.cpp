/*
 * Declares the ground of RizidIzador's title: paper tinted 0x003643.
 */
#include "activity/TitleGround.h"

namespace velko::rizidizador {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "RizidIzador", .ground = titlePaper("paper", 0x003643)}}};

}  // namespace
}  // namespace velko::rizidizador
