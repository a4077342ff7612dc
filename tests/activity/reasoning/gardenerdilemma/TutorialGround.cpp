/*
 * Declares GardenerDilemma's tutorial ground, with the play's tint and a 0.60 showing.
 */
#include "activity/TutorialGround.h"

namespace velko::gardenerdilemma {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "GardenerDilemma", .tint = 0x18785C, .shows = 0.60}};

}  // namespace
}  // namespace velko::gardenerdilemma
