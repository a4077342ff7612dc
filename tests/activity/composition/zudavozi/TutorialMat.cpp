#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include "activity/GameFixture.h"
#include "activity/TutorialScenery.h"
#include "activity/composition/zudavozi/Game.h"
#include "activity/composition/zudavozi/Letters.h"
#include "activity/composition/zudavozi/Pieces.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/ui/Button.h"

namespace velko::zudavozi {
namespace {

/// The page that the list of words is written on, at each height, and the desk's things round the tiles.
constexpr std::string_view PAGES[]{"mat_page", "mat_page_short"};
constexpr std::string_view THINGS[]{"mat_foot", "mat_foot_short"};

struct Mat {
    std::vector<const Image*> pages;
    std::vector<const Image*> things;
};

Mat matOf(Driver& driver, const BaseInstruction& tutorial) {
    Mat mat;
    for (const std::string_view name : PAGES) {
        if (const Image* picture = sceneryNamed(driver, tutorial, name)) mat.pages.push_back(picture);
    }
    for (const std::string_view name : THINGS) {
        if (const Image* picture = sceneryNamed(driver, tutorial, name)) mat.things.push_back(picture);
    }
    return mat;
}

/// Where each place in the list may hold a word's bar: as wide as the longest word, about the bar's middle.
std::vector<Rect> placesOfTheWords(const Game& demo) {
    const double letter = BAR_LETTER * (demo.toStage({1, 0}).x - demo.toStage({0, 0}).x);
    std::vector<Rect> places;
    for (const Ptr<WordBar>& bar : demo.wordBars()) {
        const Rect box = bar->stageBounds();
        const double width = letter * LONGEST_WORD;
        places.push_back({box.center().x - width / 2, box.y, width, box.height});
    }
    return places;
}

/// The right edge of the tiles: the list and its page lie right of it.
double rightOfTheTiles(Driver& driver, const Game& demo) {
    double right = 0;
    for (const Image* piece : driver.findAll<Image>()) {
        if (!demo.contains(*piece) || !piece->showing()) continue;
        if (std::ranges::any_of(demo.wordBars(),
                                [piece](const Ptr<WordBar>& bar) { return bar->contains(*piece); }))
            continue;
        right = std::max(right, piece->stageBounds().right());
    }
    return right;
}

// The desk's things of our own lie only where the screen leaves room round the tiles: above and below them on
// a tall screen, in a thin strip below them on a short one; in no scene on a tile or on the list of words,
// however the board is dealt, nor under the arrow that leads on or the play button. The words are written on
// a notebook's page at the right of the tiles: it lies under the list, but only as a faint wash where a word
// may stand, so that nothing of it is read as a letter.
TEST(ZudavoziTutorial, TheDesksThingsLieClearOfTheTilesAndTheWords) {
    inEachTutorialScene<Game>(
        "Zudavozi", {1, 2, 3},
        [](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double) {
            const Mat mat = matOf(driver, tutorial);
            ASSERT_EQ(mat.pages.size(), 1U);
            ASSERT_EQ(mat.things.size(), 1U);
            std::vector<Bare> bare{{"the Next arrow", tutorial.nextArrow().stageBounds()},
                                   {"the Play button", tutorial.playButton().stageBounds()}};
            int tiles = 0;
            for (const Image* piece : driver.findAll<Image>()) {
                if (!demo.contains(*piece) || !piece->showing()) continue;
                const bool word = std::ranges::any_of(
                    demo.wordBars(), [piece](const Ptr<WordBar>& bar) { return bar->contains(*piece); });
                if (word) continue;
                ++tiles;
                bare.push_back({"a tile", piece->stageBounds()});
            }
            EXPECT_EQ(tiles, ROWS * COLS);
            expectBare(mat.pages, bare);
            std::vector<Bare> words = bare;
            for (const Rect& place : placesOfTheWords(demo)) words.push_back({"a place of a word", place});
            expectBare(mat.things, words);
            for (const Rect& place : placesOfTheWords(demo)) {
                EXPECT_EQ(solidOver(mat.pages, place), 0)
                    << "the page is more than a wash under a word at " << place.x << ", " << place.y;
            }
        });
}

// A found word's bar flies from its place in the list to the top of the screen at its middle, making a full
// turn on the way; nothing of the desk's may lie under any bar's flight, or it would read as part of the
// word. The words are dealt anew each time, so each place in the list is held to the flight of the longest
// word that it can hold, which covers every shorter one: the bar is followed letter by letter, each letter's
// square in the box that holds it at that turn. The page the list is written on lies under the start of every
// flight, in the list's column right of the tiles; beyond that column, the flight leaves it bare too.
TEST(ZudavoziTutorial, NoBarFliesOverTheDesksThings) {
    constexpr int STEPS = 60;
    inEachTutorialScene<Game>(
        "Zudavozi", {2}, [](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double) {
            const Mat mat = matOf(driver, tutorial);
            ASSERT_FALSE(mat.things.empty());
            ASSERT_FALSE(mat.pages.empty());
            ASSERT_EQ(demo.wordBars().size(), 7U);
            const double column = rightOfTheTiles(driver, demo);
            const Point end = demo.toStage({stageRect().width / 2, 0});
            const double letter = BAR_LETTER * (demo.toStage({1, 0}).x - demo.toStage({0, 0}).x);
            std::vector<Bare> flight;
            std::vector<Bare> beyond;
            for (const Ptr<WordBar>& bar : demo.wordBars()) {
                const Point start = bar->stageBounds().center();
                for (int step = 0; step <= STEPS; ++step) {
                    const double t = static_cast<double>(step) / STEPS;
                    const double turn = 2 * std::numbers::pi * t;
                    const double side = letter * (std::abs(std::cos(turn)) + std::abs(std::sin(turn)));
                    for (int k = 0; k < LONGEST_WORD; ++k) {
                        const double along = letter * (k - (LONGEST_WORD - 1) / 2.0);
                        const Point at{start.x + (end.x - start.x) * t + along * std::cos(turn),
                                       start.y + (end.y - start.y) * t + along * std::sin(turn)};
                        const Rect box{at.x - side / 2, at.y - side / 2, side, side};
                        flight.push_back({"the flight of a word's bar", box});
                        if (box.x < column) {
                            beyond.push_back({"the flight of a word's bar left of the list",
                                              {box.x, box.y, std::min(box.right(), column) - box.x, side}});
                        }
                    }
                }
            }
            expectBare(mat.things, flight);
            expectBare(mat.pages, beyond);
        });
}

}  // namespace
}  // namespace velko::zudavozi
