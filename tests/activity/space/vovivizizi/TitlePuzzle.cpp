#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "app/view/base/BaseTitle.h"
#include "drive/Driver.h"
#include "engine/display/Image.h"

namespace velko::vovivizizi {
namespace {

using namespace std::chrono_literals;

/// The title's picture of the cave, wherever it lies under the title.
const Image* caveOf(Driver& driver) {
    const BaseTitle& title = *driver.find<BaseTitle>();
    const Texture wanted = texture("title_bg");
    for (const Image* image : driver.findAll<Image>()) {
        if (title.contains(*image) && image->showing() && image->texture() == wanted) return image;
    }
    return nullptr;
}

// The beams, the green of the frames and bands, the red ones' light, the glass, and the lasers' and
// receivers' steel; the red of the frames is the river's, which the band veils.
const std::vector<Color> PUZZLE = {0xFF0000, 0xFF8A80, 0x00FF00, 0x3FAE4B, 0x2FD14A, 0x43A047, 0x93E892,
                                   0xB9D7EA, 0xF4FBFF, 0xC9D3DC, 0x97A4B1, 0x6D7986, 0x56616C, 0x98A5B1};

/// For `area` of the screen, the points of the cave, every 2 units, that are as near each of the puzzle's
/// colours as the eye tells apart; a stray point may come where two of the cave's colours blend at an edge, a
/// piece of the puzzle would make dozens.
std::vector<int> puzzlePointsIn(const Image& cave, const Rect& area) {
    std::vector<int> alike(PUZZLE.size());
    for (double y = area.y + 1; y < area.bottom(); y += 2) {
        for (double x = area.x + 1; x < area.right(); x += 2) {
            const Point local = cave.fromStage({x, y});
            if (!Rect{{}, cave.size()}.contains(local)) continue;
            const Shade shade = shadeAt(cave.texture(), cave.inTexture(local));
            if (shade.alpha < 0.9) continue;
            for (std::size_t i = 0; i < PUZZLE.size(); ++i)
                alike[i] += colourDistance(shade.color, PUZZLE[i]) < 25;
        }
    }
    return alike;
}

/// How far below the top of the screen the board's frames begin, that they do not look cut by its edge.
constexpr double TOP_CLEARANCE = 12;

// The title's laser puzzle, its beams, lasers, mirrors and receivers, lies whole in the strip above the band
// that carries the game's name, on the short screen and on the tall: the band veils only the cave's floor and
// its river. Nor does the top of the screen cut the board's row: a strip of the cave's roof shows above it.
TEST(VovivIziziTitle, ItsLaserPuzzleKeepsAboveTheBand) {
    inTitleAtEachHeight("VovivIzizi", [&](Driver& driver, double height) {
        driver.wait(2s);
        const Image* cave = caveOf(driver);
        ASSERT_NE(cave, nullptr);
        const Rect band{0, height / 4, stageRect().width, height / 2 - height / 4};
        const Rect top{0, 0, stageRect().width, TOP_CLEARANCE};
        const std::vector<int> inBand = puzzlePointsIn(*cave, band);
        const std::vector<int> atTop = puzzlePointsIn(*cave, top);
        for (std::size_t i = 0; i < PUZZLE.size(); ++i) {
            EXPECT_LT(inBand[i], 5) << "points of the band near " << std::hex << PUZZLE[i];
            EXPECT_LT(atTop[i], 5) << "points of the screen's top near " << std::hex << PUZZLE[i];
        }
    });
}

/// How far below the top of the cave's picture its board's row begins.
constexpr double ROW_TOP = 120;

// The roof above the board, where crystals hang from the rock, holds nothing that could be taken for a piece
// of the puzzle: no point in a beam's colour, nor in the mirrors' glass or frames or the lasers' steel.
TEST(VovivIziziTitle, TheRoofAboveTheBoardHoldsNoColourOfThePuzzle) {
    inTitleAtEachHeight("VovivIzizi", [&](Driver& driver, double) {
        driver.wait(2s);
        const Image* cave = caveOf(driver);
        ASSERT_NE(cave, nullptr);
        const double top = std::max(0.0, cave->stageBounds().y);
        const Rect roof{0, top, stageRect().width, cave->stageBounds().y + ROW_TOP - 4 - top};
        ASSERT_GT(roof.height, 0);
        const std::vector<int> inRoof = puzzlePointsIn(*cave, roof);
        for (std::size_t i = 0; i < PUZZLE.size(); ++i)
            EXPECT_LT(inRoof[i], 5) << "points of the roof near " << std::hex << PUZZLE[i];
    });
}

}  // namespace
}  // namespace velko::vovivizizi
