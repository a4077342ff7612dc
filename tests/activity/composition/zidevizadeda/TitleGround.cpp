/*
 * Sets ZideviZadeda's title on the paper ground, tinted 0xFF473E.
 */
#include "activity/TitleGround.h"

namespace velko::zidevizadeda {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "ZideviZadeda", .ground = titlePaper("paper", 0xFF473E)}}};

}  // namespace
}  // namespace velko::zidevizadeda
