#include "activity/Exceptions.h"

namespace velko::doviduruvavizi {
namespace {

const Declared<Exceptions> exceptions{{.game = "DoviduRuvavizi",
                                       .titleCut = TitleCut{.cuts = {{"into the band", BOTH}},
                                                            .why = "the riders ride along the band's edge"}}};

}  // namespace
}  // namespace velko::doviduruvavizi
