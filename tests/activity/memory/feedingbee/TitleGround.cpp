/*
 * Declares the ground of FeedingBee's title, paper in one tint.
 */
#include "activity/TitleGround.h"

namespace velko::feedingbee {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "FeedingBee", .ground = titlePaper("paper", 0x008000)}}};

}  // namespace
}  // namespace velko::feedingbee
