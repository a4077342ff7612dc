/*
 * Declares an exception for VuzeVadovaz's title, a cut into the band, because the balance stands
 * on the band's edge.
 */
#include "activity/Exceptions.h"

namespace velko::vuzevadovaz {
namespace {

const Declared<Exceptions> exceptions{{.game = "VuzeVadovaz",
                                       .titleCut = TitleCut{.cuts = {{"into the band", BOTH}},
                                                            .why = "the balance stands on the band's edge"}}};

}  // namespace
}  // namespace velko::vuzevadovaz
