#include "Player.h"
#include "activity/GameFixture.h"

namespace velko::railroadtycoon {
namespace {

TEST(RailroadTycoonBoard, Placeholder) {
    EXPECT_EQ(blocksOf(1), 3);
}

}  // namespace
}  // namespace velko::railroadtycoon
