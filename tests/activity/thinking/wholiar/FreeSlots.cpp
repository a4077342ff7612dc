#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/thinking/wholiar/Game.h"
#include "engine/display/Image.h"

namespace velko::wholiar {
namespace {

/// How far apart, in L*a*b*, two colours must lie for a child to tell them apart at a glance.
constexpr double ALIKE = 10;

/// The colours of the solid points of `picture`, one every 2 units, in L*a*b*, each rounded to a step of
/// `ALIKE` / 2 so that near-copies count once.
std::vector<std::array<double, 3>> solidColours(const Texture& picture) {
    std::set<std::array<int, 3>> seen;
    std::vector<std::array<double, 3>> colours;
    for (double y = 1; y < picture.height(); y += 2) {
        for (double x = 1; x < picture.width(); x += 2) {
            const Shade shade = shadeAt(picture, {x, y});
            if (shade.alpha < 0.9) continue;
            const auto at = lab(shade.color);
            const std::array<int, 3> step{static_cast<int>(at[0] / (ALIKE / 2)),
                                          static_cast<int>(at[1] / (ALIKE / 2)),
                                          static_cast<int>(at[2] / (ALIKE / 2))};
            if (seen.insert(step).second) colours.push_back(at);
        }
    }
    return colours;
}

/// The deep blue of the sea that the tutorial's paper and the play's veil show round the slots.
constexpr Color SEA = 0x0D47A1;

/// `color` as it shows at `alpha` over the sea.
Color overTheSea(Color color, double alpha) {
    Color seen = 0;
    for (const int shift : {16, 8, 0}) {
        const double mixed = alpha * ((color >> shift) & 0xFF) + (1 - alpha) * ((SEA >> shift) & 0xFF);
        seen |= static_cast<Color>(std::lround(mixed)) << shift;
    }
    return seen;
}

/// The share of the inked points of `picture`, as they show over the sea, whose colour lies within `ALIKE`
/// of one of `colours`; its faint edges and glints aside.
double shareAlike(const Texture& picture, const std::vector<std::array<double, 3>>& colours) {
    int solid = 0;
    int alike = 0;
    for (double y = 1; y < picture.height(); y += 2) {
        for (double x = 1; x < picture.width(); x += 2) {
            const Shade shade = shadeAt(picture, {x, y});
            if (shade.alpha < 0.3) continue;
            ++solid;
            const auto at = lab(overTheSea(shade.color, shade.alpha));
            alike += std::ranges::any_of(colours, [&at](const std::array<double, 3>& other) {
                return std::hypot(at[0] - other[0], at[1] - other[1], at[2] - other[2]) < ALIKE;
            });
        }
    }
    return solid == 0 ? 0 : static_cast<double>(alike) / solid;
}

// Each of the eight slots shows, while no animal sits in it, a calm thing of its own, not the same picture
// stamped in every free slot; and none of those things shows in the colours of an animal that the child
// tells apart: at most a twentieth of the inked points of any of them, as they show through the sea, comes
// near a colour of any of the eight animals.
TEST(WhoLiarFreeSlots, EachShowsAThingOfItsOwnInNoColourOfAnAnimal) {
    inPlayAtEachHeight<Game>("WhoLiar", [](Driver& /*driver*/, const Game& game, double height) {
        const Node& sea = game.openSea();
        ASSERT_EQ(sea.children().size(), 8U);
        std::vector<Texture> things;
        for (const auto& slot : sea.children()) {
            const auto* picture = dynamic_cast<const Image*>(slot.get());
            ASSERT_NE(picture, nullptr);
            EXPECT_TRUE(std::ranges::none_of(
                things, [picture](const Texture& other) { return other == picture->texture(); }))
                << height << " slot " << things.size();
            things.push_back(picture->texture());
        }
        if (height != 720) return;
        std::vector<std::array<double, 3>> animals;
        for (const char* type : ALL_TYPES) {
            const auto colours = solidColours(texture(std::string(type) + "_1"));
            ASSERT_FALSE(colours.empty()) << type;
            animals.insert(animals.end(), colours.begin(), colours.end());
        }
        for (std::size_t slot = 0; slot < things.size(); ++slot)
            EXPECT_LT(shareAlike(things[slot], animals), 0.05) << "slot " << slot;
        // The measure sees an animal's colours in an animal.
        EXPECT_GT(shareAlike(texture("seahorse_1"), animals), 0.9);
    });
}

}  // namespace
}  // namespace velko::wholiar
