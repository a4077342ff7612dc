#include "engine/EngineFixture.h"
#include "engine/display/Image.h"
#include "engine/display/PixelBuffer.h"
#include "engine/render/Compositor.h"
#include "engine/render/SoftwareRenderer.h"

// A picture whose ink is told is drawn within it alone, and looks as it does drawn whole.

namespace velko {
namespace {

constexpr int SIDE = 96;

struct Look {
    Pixels pixels;
    double covered = 0;  ///< pixels that the triangles cover
};

class InkedPictureTest : public EngineFixture {
protected:
    /// A wedge of colour in the top right corner of a picture that is transparent elsewhere, and a dot
    /// near its bottom left corner: two patches of ink far apart.
    InkedPictureTest() {
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) {
                if (x > 60 && y < 30 && x - 60 > y) buffer.set(x, y, {0x3366CC});
                if (x >= 20 && x < 24 && y >= 70 && y < 74) buffer.set(x, y, {0xCC3300, 0.5});
            }
        }
    }

    /// Boxes on a grid of 8 round each patch, 16 pixels and more from it, and the outline of both, as the
    /// bake finds them.
    Texture inked() const {
        const std::vector<Rect> parts{{40, 0, 56, 48}, {0, 48, 48, 48}};
        const std::vector<Point> outline{{40, 0}, {96, 0}, {96, 48}, {48, 96}, {0, 96}, {0, 48}};
        return buffer.texture().withInk(parts, outline);
    }

    Look draw(const Texture& texture, const Placement& placement) {
        stage.removeChildren();
        stage.add<Image>(placement, texture);
        Compositor compositor;
        const DrawList frame = compositor.compose(stage, {}, engine.stageSize());
        Look look{
            Pixels(static_cast<int>(engine.stageSize().width), static_cast<int>(engine.stageSize().height))};
        renderInSoftware(frame, look.pixels, Blend::over);
        for (const Vertex* corner = frame.back().vertices.data();
             corner != frame.back().vertices.data() + frame.back().vertices.size(); corner += 3) {
            look.covered += std::abs(cross(Point{corner[1].x - corner[0].x, corner[1].y - corner[0].y},
                                           Point{corner[2].x - corner[0].x, corner[2].y - corner[0].y})) /
                            2;
        }
        return look;
    }

    /// The most that a channel of a pixel differs by.
    static int mostApart(const Pixels& a, const Pixels& b) {
        int most = 0;
        for (std::size_t i = 0; i < a.cells.size(); ++i) {
            for (const auto channel : {&Rgba::red, &Rgba::green, &Rgba::blue, &Rgba::alpha})
                most = std::max(most, std::abs(int{a.cells[i].*channel} - int{b.cells[i].*channel}));
        }
        return most;
    }

    PixelBuffer buffer{SIDE, SIDE};
};

TEST_F(InkedPictureTest, LooksAsItDoesWholeUprightOrTurnedAndCoversLess) {
    const std::array placements{
        Placement{.at = {100, 100}},
        Placement{.at = {300.5, 100.25}, .scale = 0.7},
        Placement{.at = {500, 300}, .anchor = CENTER, .scale = 1.6},
        Placement{.at = {700, 300}, .anchor = CENTER, .rotation = 0.5},
        Placement{.at = {900, 400}, .anchor = CENTER, .scale = 1.3, .rotation = -2, .alpha = 0.6},
    };
    for (const Placement& placement : placements) {
        const Look whole = draw(buffer.texture(), placement);
        const Look inkedOnly = draw(inked(), placement);
        // Triangles of other shapes cross the picture's pixels in other places, so a smooth sampling may
        // round a little otherwise.
        EXPECT_LE(mostApart(inkedOnly.pixels, whole.pixels), 2) << placement.at.x << ", " << placement.at.y;
        EXPECT_LT(inkedOnly.covered, 0.8 * whole.covered) << placement.at.x << ", " << placement.at.y;
    }
}

// Turned and read with at most 1.5 of its pixels to one of the screen's, a picture is drawn within its near
// outline, here the hull of both patches' boxes 8 pixels round, and looks as it does whole; read from more of
// its pixels, it keeps to its outline, which the near one would leave too close.
TEST_F(InkedPictureTest, ReadCloselyATurnedPictureKeepsToItsNearOutline) {
    const std::vector<Point> near{{53, 0}, {96, 0}, {96, 38}, {32, 82}, {12, 82}, {12, 62}};
    const std::vector<Point> outline{{40, 0}, {96, 0}, {96, 48}, {48, 96}, {0, 96}, {0, 48}};
    const Texture closer = buffer.texture().withInk({}, outline, {}, near);
    const Texture far = buffer.texture().withInk({}, outline);
    for (const auto& [placement, readClosely] : {
             std::pair{Placement{.at = {300, 300}, .anchor = CENTER, .rotation = 0.5}, true},
             std::pair{Placement{.at = {700.5, 300.25}, .anchor = CENTER, .scale = 0.7, .rotation = -2},
                       true},
             std::pair{
                 Placement{.at = {900, 500}, .anchor = CENTER, .scale = 2.5, .rotation = 1, .alpha = 0.6},
                 true},
             std::pair{Placement{.at = {500, 500}, .anchor = CENTER, .scale = 0.6, .rotation = 0.3}, false},
         }) {
        const Look whole = draw(buffer.texture(), placement);
        const Look outlined = draw(far, placement);
        const Look nearer = draw(closer, placement);
        EXPECT_LE(mostApart(nearer.pixels, whole.pixels), 2) << placement.at.x;
        if (readClosely) {
            EXPECT_LT(nearer.covered, 0.7 * outlined.covered) << placement.at.x;
        } else {
            EXPECT_EQ(nearer.covered, outlined.covered) << placement.at.x;
        }
    }
}

// Where it is cut, what is left keeps its ink.
TEST_F(InkedPictureTest, APartOfItKeepsTheBoxesWithinIt) {
    const Texture part = inked().sub({40, 40, 56, 56});
    EXPECT_THAT(std::vector(part.inkedParts().begin(), part.inkedParts().end()),
                testing::ElementsAre(Rect{0, 0, 56, 8}, Rect{0, 8, 8, 48}));
    EXPECT_TRUE(part.inkedOutline().empty());
    EXPECT_EQ(part, inked().sub({40, 40, 56, 56}));
}

}  // namespace
}  // namespace velko
