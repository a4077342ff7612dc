#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "activity/TutorialScenery.h"
#include "activity/observation/twinklestar/Game.h"
#include "activity/observation/twinklestar/Star.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"
#include "engine/display/Image.h"

namespace velko::twinklestar {
namespace {

/// Closer than this, the eye takes two colours for one.
constexpr double SAME_COLOUR = 20;
/// How opaque a pixel of the night is read, of 255: the sky is opaque throughout.
constexpr int SOLID = 250;
/// How far to each side a patch of colour reaches, in units, to be seen as a thing and not a glint.
constexpr double BLOB = 3;

/// The pictures of the starry night that lie under `game`: the backdrop of play, or the tutorial's paper.
std::vector<const Image*> nightUnder(Driver& driver, const Node& game) {
    std::vector<const Image*> night = picturesIn(driver, engine().stage(), "stars", &game);
    EXPECT_FALSE(night.empty());
    return night;
}

/// Whether the night shows the colour `colour` at a point of the stage, in one of its pictures.
bool showsColourAt(const std::vector<const Image*>& night, Point at, Color colour) {
    return std::ranges::any_of(night, [&](const Image* picture) {
        const Rgba pixel = pixelOnStage(*picture, at);
        return pixel.alpha >= SOLID && colourDistance(shadeOf(pixel).color, colour) < SAME_COLOUR;
    });
}

/// The points of the night, every 2 units within `areas` of the stage, where a patch of a star's colour lies,
/// by each colour of `COLORS`: a point counts where the night shows that colour there and a blob's reach to
/// each side too, so the glints of the star field, a unit or two across, count for nothing.
std::vector<int> starColoursIn(const std::vector<const Image*>& night, const std::vector<Rect>& areas) {
    std::vector<int> alike(COLORS.size());
    const std::array<Point, 5> patch{Point{}, Point{-BLOB, 0}, Point{BLOB, 0}, Point{0, -BLOB},
                                     Point{0, BLOB}};
    for (const Rect& area : areas) {
        for (double y = area.y + 1; y < area.bottom(); y += 2) {
            for (double x = area.x + 1; x < area.right(); x += 2) {
                for (std::size_t i = 0; i < COLORS.size(); ++i) {
                    alike[i] += std::ranges::all_of(patch, [&](Point step) {
                        return showsColourAt(night, Point{x, y} + step, COLORS[i]);
                    });
                }
            }
        }
    }
    return alike;
}

/// The sky's cells, as `toStage` lays them on the stage.
std::vector<Rect> cellsOf(const Game& game, const std::function<Point(Point)>& toStage) {
    std::vector<Rect> cells;
    const double half = Star::TILE_SIZE / 2;
    for (int row = 0; row < Game::ROWS; ++row) {
        for (int col = 0; col < Game::COLS; ++col) {
            const Point center = game.cellCenter(row, col);
            cells.push_back(
                Rect::between(toStage(center - Point{half, half}), toStage(center + Point{half, half})));
        }
    }
    return cells;
}

std::vector<int> starColoursInTheCells(const std::vector<const Image*>& night, const Game& game,
                                       const std::function<Point(Point)>& toStage) {
    return starColoursIn(night, cellsOf(game, toStage));
}

void expectNone(const std::vector<int>& alike) {
    for (std::size_t i = 0; i < COLORS.size(); ++i) EXPECT_EQ(alike[i], 0) << std::hex << COLORS[i];
}

// The child picks the star that has no twin by its shape and its colour: under the cells where the stars
// settle, the night shows nothing in a star's colour (a lone blue planet there would be a star with no
// twin), in play and under the tutorial's shrunk sky.
TEST(TwinkleStarNight, ShowsNoStarsColourUnderTheCells) {
    inPlayAtEachHeight<Game>("TwinkleStar", [](Driver& driver, Game& game, double /*height*/) {
        // The play's sky slides down to the top of the screen, at its own size.
        expectNone(starColoursInTheCells(nightUnder(driver, game), game, [](Point at) { return at; }));
    });
    inTutorialAtEachHeight("TwinkleStar", 1, [](Driver& driver, const BaseInstruction& tutorial, double) {
        const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
        expectNone(starColoursInTheCells(nightUnder(driver, demo), demo,
                                         [&demo](Point at) { return demo.toStage(at); }));
    });
}

// Nor does it anywhere else on the screen, where the stars fly in and out and the child's eye roams: the
// ringed planet, the storm and the moonlight keep off every star's colour too.
TEST(TwinkleStarNight, ShowsNoStarsColourAnywhere) {
    inPlayAtEachHeight<Game>("TwinkleStar", [](Driver& driver, Game& game, double /*height*/) {
        expectNone(starColoursIn(nightUnder(driver, game), {stageRect()}));
    });
}

/// The floors of the great planet's craters, as its night side darkens them: a crater is a round dark spot
/// that, behind a star's cell, would read as a part of the star or as a hole in it.
constexpr std::array<Color, 2> CRATERS{0x26337C, 0x243177};
/// Closer than this to a crater's floor, a patch of the night is taken for one; the planet's face round it
/// lies 6 or more away.
constexpr double CRATER_FLOOR = 2.5;

/// How many points of the night, every 2 units within the sky's cells, lie on a crater's floor with a blob's
/// reach to each side.
int craterPointsInTheCells(const std::vector<const Image*>& night, const Game& game,
                           const std::function<Point(Point)>& toStage) {
    const auto onFloor = [&](Point at) {
        return std::ranges::any_of(night, [&](const Image* picture) {
            const Rgba pixel = pixelOnStage(*picture, at);
            return pixel.alpha >= SOLID && std::ranges::any_of(CRATERS, [&](Color floor) {
                       return colourDistance(shadeOf(pixel).color, floor) < CRATER_FLOOR;
                   });
        });
    };
    int points = 0;
    for (const Rect& cell : cellsOf(game, toStage)) {
        for (double y = cell.y + 1; y < cell.bottom(); y += 2) {
            for (double x = cell.x + 1; x < cell.right(); x += 2) {
                points += onFloor({x, y}) && onFloor({x - BLOB, y}) && onFloor({x + BLOB, y}) &&
                          onFloor({x, y - BLOB}) && onFloor({x, y + BLOB});
            }
        }
    }
    return points;
}

// The planet's craters lie on its lower face, below every cell where a star settles, in play and under the
// tutorial's shrunk sky at each height.
TEST(TwinkleStarNight, ShowsNoCraterUnderTheCells) {
    inPlayAtEachHeight<Game>("TwinkleStar", [](Driver& driver, Game& game, double height) {
        EXPECT_EQ(craterPointsInTheCells(nightUnder(driver, game), game, [](Point at) { return at; }), 0)
            << "in play at " << height;
    });
    inTutorialAtEachHeight(
        "TwinkleStar", 1, [](Driver& driver, const BaseInstruction& tutorial, double height) {
            const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
            EXPECT_EQ(craterPointsInTheCells(nightUnder(driver, demo), demo,
                                             [&demo](Point at) { return demo.toStage(at); }),
                      0)
                << "in the tutorial at " << height;
        });
}

}  // namespace
}  // namespace velko::twinklestar
