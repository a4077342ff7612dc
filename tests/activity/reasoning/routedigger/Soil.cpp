#include <algorithm>
#include <span>
#include <vector>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/reasoning/routedigger/Game.h"

namespace velko::routedigger {
namespace {

class RouteDiggerSoil : public GameFixture<Game> {
protected:
    RouteDiggerSoil() : GameFixture({.game = "RouteDigger"}) {}

    /// The points of the soil, one every 2 units in its own space from `top` down, whose colour lies within
    /// `near` of one of `colours`.
    static std::vector<Point> pointsLike(std::span<const Color> colours, double near, double top = 0) {
        const Texture soil = texture("soil_texture");
        std::vector<Point> alike;
        for (double y = top + 1; y < soil.height(); y += 2) {
            for (double x = 1; x < soil.width(); x += 2) {
                const Shade shade = shadeAt(soil, {x, y});
                if (shade.alpha < 0.9) continue;
                if (std::ranges::any_of(colours,
                                        [&](Color c) { return colourDistance(shade.color, c) < near; }))
                    alike.push_back({x, y});
            }
        }
        return alike;
    }
};

// Nothing buried in the soil, the bone or the fossils, has the cool grey of the rock that no finger can
// dig: all of the soil holds less of it than a tenth of one bar of rock, so that the only bars a child takes
// for rock are the rock.
TEST_F(RouteDiggerSoil, NothingInTheSoilHasTheRocksGrey) {
    const std::vector<Color> rock{0x8E95A8, 0xB3B9C9, 0xA9AFC0};
    const Texture bar = texture("obstacle");
    const auto ofABar = static_cast<std::size_t>(bar.width() * bar.height() / 4);
    EXPECT_LT(pointsLike(rock, 8).size(), ofABar / 10);
}

// Nor has anything buried the green, blue or red of a radish and of the store it must reach: of each, the
// soil under its turf holds less than a tenth of one radish, so that the finds the child digs past, the skull
// and the trilobite among them, are never taken for a radish or a store.
TEST_F(RouteDiggerSoil, NothingInTheSoilHasTheColoursOfTheRadishesAndTheirStores) {
    constexpr double TURF = 20;  // the grass along the soil's top edge
    const Texture radish = texture("ball_green");
    const auto ofARadish = static_cast<std::size_t>(radish.width() * radish.height() / 4);
    for (const auto& [colour, shade] : std::initializer_list<std::pair<Color, Color>>{
             {0x5FCB5F, 0x2E8B3E}, {0x4DB3F7, 0x1F6FB8}, {0xF4655F, 0xB3302D}}) {
        SCOPED_TRACE(colour);
        const std::vector<Color> alike{colour, shade};
        EXPECT_LT(pointsLike(alike, 20, TURF).size(), ofARadish / 10);
    }
}

}  // namespace
}  // namespace velko::routedigger
