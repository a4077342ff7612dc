#include "activity/Exceptions.h"

namespace velko::dotsboxes {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "DotsBoxes",
     .titleCut = TitleCut{.cuts = {{"into the band", 720}}, .why = "its tiles pave the whole picture"}}};

}  // namespace
}  // namespace velko::dotsboxes
