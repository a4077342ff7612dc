#include <map>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/display/Image.h"

namespace velko::darud {
namespace {

// The orchard of the tutorial's first scene stands behind the box and takes no touch, and all of it, its
// clouds too, stands below the band of messages at either height, so that the band cuts none of it.
TEST(DarudOrchard, StandsBehindTheBoxAndWhollyBelowTheBand) {
    inTutorialAtEachHeight("Darud", 1, [](Driver& driver, const BaseInstruction& tutorial, double) {
        const Image* orchard = sceneryNamed(driver, tutorial, "orchard_day");
        ASSERT_NE(orchard, nullptr);

        const auto band = messageBand(driver, tutorial);
        ASSERT_TRUE(band);
        EXPECT_EQ(inkOver(*orchard, *band), 0);
    });
}

/// The colour that most of a fruit's picture takes: the colour of its skin.
Color skinOf(const Texture& fruit) {
    std::map<Color, int> counts;
    forEachSolidPixel(fruit, 250, [&](const std::array<int, 3>& rgb) {
        ++counts[static_cast<Color>(rgb[0] << 16 | rgb[1] << 8 | rgb[2])];
    });
    return std::ranges::max_element(counts, {}, &std::pair<const Color, int>::second)->first;
}

/// Closer than this, the eye takes two colours for one.
constexpr double SAME_COLOUR = 15;

// The fruits that the tutorial drops fall into the box and pile up in its lower corners, in front of the
// orchard: no more of the orchard takes the skin of one of them than a tenth of that fruit's own skin, a few
// blades of grass at most, so that no crown of a tree there can be taken for a fruit, nor a fruit lost
// against it.
TEST(DarudOrchard, TakesTheSkinOfNoFruitThatTheTutorialDrops) {
    inTutorialAtEachHeight("Darud", 1, [](Driver& driver, const BaseInstruction& tutorial, double) {
        const Image* orchard = sceneryNamed(driver, tutorial, "orchard_day");
        ASSERT_NE(orchard, nullptr);
        for (const char* fruit : {"darud1", "darud2", "darud3", "darud4"}) {
            const Texture picture = texture(fruit);
            const std::array<Color, 1> skin{skinOf(picture)};
            const int own = pointsNear(picture, skin, SAME_COLOUR)[0];
            ASSERT_GT(own, 0) << fruit;
            EXPECT_LT(pointsNear(orchard->texture(), skin, SAME_COLOUR)[0] * 10, own)
                << fruit << " " << std::hex << skin[0] << std::dec << ", of " << own;
        }
    });
}

}  // namespace
}  // namespace velko::darud
