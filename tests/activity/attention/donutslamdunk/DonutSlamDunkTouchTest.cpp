#include <algorithm>
#include <functional>

#include "activity/GameFixture.h"
#include "activity/attention/donutslamdunk/Game.h"
#include "activity/common/Areas.h"
#include "engine/display/Image.h"

namespace velko::donutslamdunk {
namespace {

/// The pictures of a try, as the game lays them out: the rope, the donut and the hands.
struct Pictures {
    const Image* rope = nullptr;
    const Image* donut = nullptr;
    const Image* hands = nullptr;
};

Pictures picturesOf(const Driver& driver, const Game& game) {
    const std::vector<Texture> donuts = textures("donut_");
    Pictures found;
    for (const Image* image : driver.findAll<Image>()) {
        if (!game.contains(*image)) continue;
        if (image->texture() == texture("rope_source")) found.rope = image;
        if (std::ranges::find(donuts, image->texture()) != donuts.end()) found.donut = image;
        if (image->texture() == texture("catching_hand")) found.hands = image;
    }
    return found;
}

// A tap anywhere below the dashboard cuts the rope: also on the hands that stand at the bottom edge, on the
// rope and on the donut, at either height.
TEST(DonutSlamDunkTouches, ATapOnTheHandsTheRopeOrTheDonutCutsTheRope) {
    inPlayAtEachHeight<Game>("DonutSlamDunk", [](Driver& driver, Game& game, double height) {
        using Spot = std::function<Point(const Pictures&)>;
        const std::vector<std::pair<std::string, Spot>> spots{
            {"the hands",
             [](const Pictures& on) {
                 return on.hands->stageBounds().intersection(belowDashboard()).center();
             }},
            // Halfway down the rope, which runs from where it hangs to the donut's middle.
            {"the rope",
             [&game](const Pictures& on) {
                 return (game.toStage(game.swing().ropePosition()) + on.donut->stageBounds().center()) / 2;
             }},
            {"the donut", [](const Pictures& on) { return on.donut->stageBounds().center(); }},
        };
        for (const auto& [what, spot] : spots) {
            SCOPED_TRACE(testing::Message() << what << " at " << height);
            driver.waitUntil([&game] { return game.isPlaying() && game.swing().connected(); }, 5s);
            const Pictures on = picturesOf(driver, game);
            ASSERT_TRUE(on.rope && on.donut && on.hands);
            // At the low point of the swing, where the rope runs down well below the dashboard.
            driver.waitUntil(
                [&on] { return on.donut->stageBounds().center().y > 2 * belowDashboard().y + 100; });
            const Point at = spot(on);
            ASSERT_TRUE(belowDashboard().contains(at)) << at.x << ", " << at.y;
            driver.tap(at);
            EXPECT_FALSE(game.swing().connected()) << "a tap at " << at.x << ", " << at.y;
            driver.waitUntil([&game] { return !game.isPlaying(); }, 10s);
        }
    });
}

}  // namespace
}  // namespace velko::donutslamdunk
