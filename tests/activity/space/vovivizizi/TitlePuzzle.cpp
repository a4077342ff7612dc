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

// The title's laser puzzle, its beams, lasers, mirrors and receivers, lies whole in the strip above the band
// that carries the game's name, on the short screen and on the tall: the band veils only the cave's floor and
// its river. Points of the band, every 2 units, are taken for the puzzle's where they are as near one of its
// colours as the eye tells apart; a stray point may come where two of the cave's colours blend at an edge, a
// piece of the puzzle would make dozens.
TEST(VovivIziziTitle, ItsLaserPuzzleKeepsAboveTheBand) {
    // The beams, the green of the frames and bands, the red ones' light, the glass, and the lasers' and
    // receivers' steel; the red of the frames is the river's, which the band veils.
    const std::vector<Color> puzzle = {0xFF0000, 0xFF8A80, 0x00FF00, 0x3FAE4B, 0x2FD14A, 0x43A047, 0x93E892,
                                       0xB9D7EA, 0xF4FBFF, 0xC9D3DC, 0x97A4B1, 0x6D7986, 0x56616C, 0x98A5B1};
    for (const double height : {720.0, 960.0}) {
        SCOPED_TRACE(height);
        Driver driver({.game = "VovivIzizi", .size = {1280, height}});
        driver.wait(2s);
        const Image* cave = caveOf(driver);
        ASSERT_NE(cave, nullptr);
        const Rect band{0, height / 4, stageRect().width, height / 2 - height / 4};
        std::vector<int> alike(puzzle.size());
        for (double y = band.y + 1; y < band.bottom(); y += 2) {
            for (double x = band.x + 1; x < band.right(); x += 2) {
                const Point local = cave->fromStage({x, y});
                if (!Rect{{}, cave->size()}.contains(local)) continue;
                const Shade shade = shadeAt(cave->texture(), cave->inTexture(local));
                if (shade.alpha < 0.9) continue;
                for (std::size_t i = 0; i < puzzle.size(); ++i)
                    alike[i] += colourDistance(shade.color, puzzle[i]) < 25;
            }
        }
        for (std::size_t i = 0; i < puzzle.size(); ++i)
            EXPECT_LT(alike[i], 5) << "points of the band near " << std::hex << puzzle[i];
    }
}

}  // namespace
}  // namespace velko::vovivizizi
