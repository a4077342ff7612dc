#include "activity/TutorialGround.h"

namespace velko::zizavida2 {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "ZizAvida2"}};

}  // namespace
}  // namespace velko::zizavida2
