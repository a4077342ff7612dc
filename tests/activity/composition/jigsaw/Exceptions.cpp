#include "activity/Exceptions.h"

namespace velko::jigsaw {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "Jigsaw",
     .titleCut = TitleCut{.cuts = {{"into the band", BOTH}, {"off the left side", BOTH}},
                          .why = "its pieces lie scattered over the whole table"}}};

}  // namespace
}  // namespace velko::jigsaw
