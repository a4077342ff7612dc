/*
 * Declares the tint and the shows value of FeedingBee's tutorial ground.
 */
#include "activity/TutorialGround.h"

namespace velko::feedingbee {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "FeedingBee", .tint = 0x008000, .shows = 0.58}};

}  // namespace
}  // namespace velko::feedingbee
