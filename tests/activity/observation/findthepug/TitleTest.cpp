#include "activity/TitleScenery.h"
#include "activity/observation/findthepug/Owl.h"

namespace velko::findthepug {
namespace {

// A tall screen leaves a strip above the title's owls, where a leafy bough runs across; it takes no touch and
// lays none of its ink over an owl, as the owls rock, nor into the band below them. A wide screen leaves no
// room for it.
TEST(FindThePugTitle, TheBoughRunsAboveTheOwlsOnATallScreenOnly) {
    expectATitleDrawingAboveItsPieces<Owl>("FindThePug", "title_bough", 10, TitleScreens::tall);
}

}  // namespace
}  // namespace velko::findthepug
