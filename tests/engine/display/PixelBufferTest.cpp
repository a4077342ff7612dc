/*
 * Draws into a PixelBuffer and reads the result back, either as single pixels or as the total area
 * covered. The image tests use the same half-red texture to check that touches land on opaque
 * pixels only, under each way of stretching or repeating it.
 */
#include "engine/EngineFixture.h"
#include "engine/display/Image.h"
#include "engine/display/PixelBuffer.h"

namespace velko {
namespace {

constexpr Color RED = 0xFF0000;
constexpr Color BLUE = 0x0000FF;

class PixelBufferTest : public EngineFixture {
protected:
    /// 10 by 10, red on the left and transparent on the right.
    static Texture halfRed() {
        PixelBuffer source(10, 10);
        source.fill(Path::rect({0, 0, 5, 10}), {.color = RED});
        return source.texture();
    }

    // Each pixel counts by its opacity, so a shape filled at alpha 0.4 gives 0.4 of its area;
    // callers divide by the alpha they used.
    double coveredArea() const {
        double area = 0;
        for (const Rgba pixel : buffer.pixels().cells) area += pixel.alpha / 255.0;
        return area;
    }

    PixelBuffer buffer{100, 100};
};

TEST_F(PixelBufferTest, ReadsBackWhatWasSetDrawnAndErased) {
    buffer.clear({BLUE});
    buffer.set(1, 2, {RED, 0.2});
    buffer.set(-1, 100, {RED});
    buffer.draw(halfRed(), {20, 20});
    buffer.erase(Path::circle({70, 70}, 10));

    EXPECT_EQ(buffer.get(1, 2), (Shade{RED, 0.2}));
    // The texture lies at x 20 to 29: column 24 is its last red one, and 25 is transparent, so the
    // blue beneath stays.
    EXPECT_EQ(buffer.get(24, 29), Shade{RED});
    EXPECT_EQ(buffer.get(25, 29), Shade{BLUE});
    EXPECT_FALSE(buffer.covers(70, 62));
    EXPECT_EQ(buffer.get(70, 58), Shade{BLUE});
    EXPECT_FALSE(buffer.covers(-1, 100));
}

// Its two steps draw into two pictures by turns: what the first read must not show through the last.
TEST_F(PixelBufferTest, ABlurredNodeIsSoftOnBothSidesOfItsEdgesAndCoversWhatItDid) {
    const auto group = make<Node>();
    group->add<Quad>({.at = {30, 30}}, Size{40, 40}, RED);
    group->setFilter(Filter::blur(6));
    buffer.draw(*group);

    EXPECT_EQ(buffer.get(50, 50), Shade{RED});
    EXPECT_GT(buffer.get(27, 50).alpha, 0.05);
    EXPECT_LT(buffer.get(32, 50).alpha, 0.95);
    EXPECT_EQ(buffer.get(10, 50).alpha, 0);
    // Blurring moves opacity outwards without losing any, so the total stays near the square's
    // 1600.
    EXPECT_NEAR(coveredArea(), 40 * 40, 80);
}

TEST_F(PixelBufferTest, AFillCoversItsAreaOnceWhateverItsForm) {
    const std::vector<std::pair<Path, double>> cases{
        {Path::circle({50, 50}, 40), PI * 1600},
        {Path::polygon({{10, 10}, {10, 90}, {50, 90}, {90, 90}, {90, 10}, {50, 70}, {10, 10}}), 4000},
        {Path::polygon({{50, 70}, {90, 10}, {90, 90}, {10, 90}, {10, 10}}), 4000},
        {Path::circle({50, 50}, 45).add(Path::circle({30, 50}, 14)).add(Path::rect({55, 30, 20, 40})),
         PI * (2025 - 196) - 800},
        {Path::rect({0, 0, 90, 90}).add(Path::rect({10, 10, 70, 70})).add(Path::rect({20, 20, 50, 50})),
         5700},
        {Path::line({0, 0}, {50, 50}), 0},
    };
    for (const auto& [path, area] : cases) {
        buffer.clear();
        buffer.fill(path, {.alpha = 0.4});
        // The tolerance shrinks with the area, so the bare line, with area 0, must leave no pixel
        // touched.
        EXPECT_NEAR(coveredArea() / 0.4, area, area * 0.005);
        // 0.4 * 255 = 102; a higher alpha would mean that some pixel was painted twice.
        EXPECT_LE(std::ranges::max(buffer.pixels().cells, {}, &Rgba::alpha).alpha, 102) << area;
    }
}

// A large picture is drawn in bands of rows at once: no row may be left out or drawn twice, wherever the
// drawing begins and ends.
TEST_F(PixelBufferTest, ALargeDrawingCoversEachOfItsPixelsOnce) {
    PixelBuffer large(900, 700);
    const Rect area{7, 33, 880, 641};
    const auto shape = make<Shape>();
    shape->fill(Path::rect(area), {.color = RED, .alpha = 0.4});
    large.draw(*shape);
    large.draw(*shape);
    int wrong = 0;
    for (int y = 0; y < large.height(); ++y) {
        for (int x = 0; x < large.width(); ++x) {
            // Two layers of 0.4 give 102 + 102 * 0.6 = 163, with red multiplied by alpha. A row
            // missed or repeated in either drawing would give another value. The area has
            // whole-number edges, so no pixel is partly covered.
            const Rgba expected = area.contains({x + 0.5, y + 0.5}) ? Rgba{163, 0, 0, 163} : Rgba{};
            wrong += large.pixels().at(x, y) == expected ? 0 : 1;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(PixelBufferTest, AStrokeHasRoundEndsAndDoesNotDoubleAtItsJoints) {
    const auto shape = make<Shape>();
    shape->stroke(Path::polyline({{20, 20}, {80, 20}, {80, 80}}), {.width = 20, .alpha = 0.4});
    buffer.draw(*shape);
    // Two bars of 60 by 20 share a 10 by 10 square at the bend. The two half-round ends and the
    // quarter disc outside the bend make 1.25 discs of radius 10.
    EXPECT_NEAR(coveredArea() / 0.4, 2 * 1200 - 100 + 1.25 * PI * 100, 15);
    // This point lies in the square that both bars cover.
    EXPECT_EQ(buffer.get(75, 25).alpha, 0.4);
    EXPECT_EQ(shape->bounds(), Rect(10, 10, 80, 80));
}

TEST_F(PixelBufferTest, AnImageIsHitOnItsOpaquePixelsHoweverItIsStretched) {
    const auto image = stage.add<Image>(halfRed());
    image->hitOpaquePixelsOnly();
    const auto hitsAt = [&](double x) { return stage.hitTest({x, 5}) == image.get(); };
    image->setSize({100, 10});
    EXPECT_TRUE(hitsAt(45) && !hitsAt(55));
    image->tile({100, 10});
    // Tiles keep their width of 10, so 92 is column 2 of its copy, which is red, and 7 is
    // transparent.
    EXPECT_TRUE(hitsAt(92) && !hitsAt(7));
    image->nineSlice({100, 10}, {.left = 6});
    // The left 6 columns are not stretched, so red still ends at 5.
    EXPECT_TRUE(hitsAt(4) && !hitsAt(7));
}

TEST_F(PixelBufferTest, ATiledImageLaysACopysCornerAtItsOriginAndIsHitWhereItIsDrawn) {
    // Copies of the half-red square start at 3 and every 10 after it: red over [3, 8), [13, 18), ...
    const auto image = stage.add<Image>(halfRed());
    image->hitOpaquePixelsOnly();
    image->tile({30, 10}, {3, 0});
    buffer.draw(*image);
    for (const int x : {0, 1, 2, 8, 12, 18, 22}) {
        EXPECT_EQ(buffer.get(x, 5).alpha, 0) << x;
        EXPECT_NE(stage.hitTest({x + 0.5, 5}), image.get()) << x;
    }
    for (const int x : {3, 7, 13, 17, 23, 27}) {
        EXPECT_EQ(buffer.get(x, 5).alpha, 1) << x;
        EXPECT_EQ(stage.hitTest({x + 0.5, 5}), image.get()) << x;
    }
    // The point wraps into one copy: 1 - 3 = -2 becomes 8, and 12 becomes 2, even though it lies
    // below the image.
    EXPECT_EQ(image->inTexture({1, 12}), Point(8, 2));
}

}  // namespace
}  // namespace velko
