/*
 * Builds small scenes in an engine, draws them through a Camera and compares single pixels, or
 * whole frames, with what the geometry demands. The fixture's engine reads files through
 * QtGraphics and notes the names of assets it could not load in missing. shoot keeps the latest
 * frame in shot, from which at and inkBox read, so a change to the stage shows only after another
 * shoot. The fixture's camera can build on its earlier frame; a Camera made on the spot has none
 * and serves as the reference drawn whole. Two tests also run the Compositor directly.
 */
#include <gmock/gmock.h>

#include <QImage>

#include "TemporaryFolder.h"
#include "engine/Engine.h"
#include "engine/display/Bitmap.h"
#include "engine/display/PixelBuffer.h"
#include "engine/display/Shape.h"
#include "engine/display/Text.h"
#include "engine/render/Compositor.h"
#include "engine/render/SoftwareRenderer.h"
#include "host/graphics/Camera.h"
#include "host/graphics/QtGraphics.h"

namespace velko::host {
namespace {

constexpr Color RED = 0xFF0000;
constexpr Color GREEN = 0x00FF00;
constexpr Color BLUE = 0x0000FF;

// The largest gap in a single channel, not the sum: 0xFF0000 and 0xFC0105 differ by 3, 1 and 5,
// which gives 5.
int difference(Color a, Color b) {
    int most = 0;
    for (const int shift : {16, 8, 0})
        most = std::max(most, std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)));
    return most;
}

MATCHER_P(Is, color, "") {
    *result_listener << "which is " << std::hex << arg;
    return difference(arg, color) <= 3;
}

/// The stage is white, and one unit is one pixel.
class RenderingTest : public testing::Test {
protected:
    /// 16 by 16, red on the left and blue on the right, in a page that is green beyond its extruded edge.
    static Texture atlasRegion() {
        PixelBuffer page(64, 64);
        page.clear({GREEN});
        // The region taken below is 20 to 36 both ways, with red up to 28. Four pixels of the same
        // colours surround it, so smoothing at its edge keeps them, while reading farther out
        // brings in green.
        page.fill(Path::rect({16, 16, 12, 24}), {.color = RED});
        page.fill(Path::rect({28, 16, 12, 24}), {.color = BLUE});
        return page.texture().sub({20, 20, 16, 16});
    }

    void shoot() { shot = camera.shoot(); }
    Color at(int x, int y) const { return shadeOf(shot.at(x, y)).color; }
    /// The box of all pixels that are not white.
    Rect inkBox() const {
        std::optional<Rect> box;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 400; ++x) {
                if (difference(at(x, y), WHITE) > 128)
                    box = box.value_or(Rect{x, y, 1, 1}).united({x, y, 1, 1});
            }
        }
        return box.value_or(Rect{});
    }

    // This value belongs to the Bitmap class and not to the engine, so it would pass on to the
    // next test.
    ~RenderingTest() override { Bitmap::setScreenPixelsPerUnit(0); }

    // graphics and missing come before engine, which refers to both: members are destroyed in
    // reverse order, so they outlive it.
    QtGraphics graphics;
    std::vector<std::string> missing;
    Engine engine{{.onMissingAsset = [this](std::string_view name) { missing.emplace_back(name); },
                   .graphics = &graphics},
                  {1280, 720}};
    Node& stage = engine.stage();
    Camera camera{{1280, 720}};
    Pixels shot;
};

TEST_F(RenderingTest, AlphaTintColorModesAndClipsReachDownTheTree) {
    const auto faded = stage.add<Node>({.alpha = 0.5, .tint = 0xFF00FF});
    faded->add<Quad>(Size{100, 100}, 0x00FFFF);
    faded->setClipRect(Rect{0, 0, 50, 100});
    stage.add<Image>({.at = {200, 0}}, atlasRegion())->setColorMode(ColorMode::grey());
    stage.add<Image>({.at = {300, 0}}, atlasRegion())->setColorMode(ColorMode::flat(0x123456));
    shoot();
    // Cyan tinted with magenta leaves blue, and half of it over white gives 0x80 in red and green.
    // The clip ends at x = 50, so pixel 49 is the last one drawn.
    EXPECT_THAT(at(49, 50), Is(0x8080FF));
    EXPECT_THAT(at(50, 50), Is(WHITE));
    // Pure red turns into 0.299 * 255 = 76, which is 0x4C.
    EXPECT_THAT(at(202, 2), Is(0x4C4C4C));
    EXPECT_THAT(at(312, 2), Is(0x123456));
}

TEST_F(RenderingTest, RegionsTileSliceAndShrinkWithoutTheirNeighbors) {
    stage.add<Image>(atlasRegion())->tile({36, 16});
    // The left 10 pixels keep their size, 8 red and 2 blue, and only the 6 blue ones on the right
    // are stretched. Without the slice red would reach to x = 100.
    stage.add<Image>({.at = {0, 100}}, atlasRegion())->nineSlice({200, 50}, {.left = 10});
    stage.add<Image>({.at = {0, 200}, .scale = 0.125}, atlasRegion());
    shoot();
    EXPECT_THAT((std::array{at(15, 0), at(16, 0), at(35, 15), at(36, 0)}),
                testing::ElementsAre(Is(BLUE), Is(RED), Is(RED), Is(WHITE)));
    EXPECT_THAT((std::array{at(7, 149), at(10, 100), at(199, 149)}),
                testing::ElementsAre(Is(RED), Is(BLUE), Is(BLUE)));
    EXPECT_THAT((std::array{at(0, 200), at(1, 201)}), testing::ElementsAre(Is(RED), Is(BLUE)));
}

TEST_F(RenderingTest, ASlantedEdgeIsSmooth) {
    stage.add<Quad>({.at = {0, 100}, .rotation = 0.01}, Size{200, 50}, BLACK);
    shoot();
    // The edge falls by 0.01 pixel for each one to the right. At the middle of pixel 25 it has
    // come down 0.255, which leaves 0.255 * 255 = 65 = 0x41 of the white; at pixel 75 it is 0.755.
    EXPECT_THAT(at(25, 100), Is(0x414141));
    EXPECT_THAT(at(75, 100), Is(0xC1C1C1));
}

TEST_F(RenderingTest, FilledPolygonsHaveSmoothEdgesFlatAndTextured) {
    // The lower edge falls a tenth of a pixel with each one, so that along a row it crosses the pixels
    // slowly.
    const Path wedge = Path::polygon({{0, 0}, {200, 0}, {200, 40}, {0, 20}});
    stage.add<Shape>()->fill(wedge, {.color = BLACK});
    stage.add<Shape>({.at = {0, 100}})->fill(wedge, {.texture = atlasRegion()});
    shoot();
    // A pixel is covered by the share of it that lies above the edge, as far as the middle's distance tells.
    const auto covered = [](int x, int y) {
        // At x = 124 the edge is at 20 + 12.45 = 32.45, and the middle of row 32 lies 0.05 below
        // it, so 0.45 is covered. The columns run from uncovered at 118 to fully covered at 131.
        const double below = (y + 0.5) - (20 + 0.1 * (x + 0.5));
        return std::clamp(0.5 - below / std::hypot(1, 0.1), 0.0, 1.0);
    };
    for (const int x : {118, 121, 124, 126, 128, 131}) {
        SCOPED_TRACE(x);
        EXPECT_THAT(at(x, 32), Is(mix(WHITE, BLACK, covered(x, 32))));
        // The pattern is blue on the right of each 16 pixels and red on the left.
        const Color ink = x % 16 < 8 ? RED : BLUE;
        EXPECT_THAT(at(x, 132), Is(mix(WHITE, ink, covered(x, 32))));
    }
}

TEST_F(RenderingTest, PolygonsThatOverlapShowNoSeam) {
    const auto shape = stage.add<Shape>();
    // The pair overlaps by a band 20 pixels wide, so where one has only a smooth edge the other
    // covers in full and no white may show.
    shape->fill(Path::polygon({{0, 0}, {120, 0}, {90, 60}, {0, 60}}), {.color = BLUE});
    shape->fill(Path::polygon({{100, 0}, {200, 0}, {200, 60}, {70, 60}}), {.color = BLUE});
    stage.add<Shape>({.at = {0, 100}})
        ->fill(Path::polygon({{0, 0}, {120, 0}, {90, 60}, {0, 60}}), {.texture = atlasRegion()});
    stage.add<Shape>({.at = {0, 100}})
        ->fill(Path::polygon({{100, 0}, {200, 0}, {200, 60}, {70, 60}}), {.texture = atlasRegion()});
    shoot();
    for (int y = 2; y < 58; y += 5) {
        // Each edge of one lies within the other.
        for (const int x : {100 - y / 2, 120 - y / 2}) {
            SCOPED_TRACE(testing::Message() << x << ", " << y);
            EXPECT_THAT(at(x, y), Is(BLUE));
            EXPECT_THAT(at(x, 100 + y), Is(x % 16 < 8 ? RED : BLUE));
        }
    }
}

TEST_F(RenderingTest, TextLooksCenteredInBothScripts) {
    const auto text = stage.add<Text>("", TextStyle{.size = 100, .box = {400, 200}});
    for (const char* words : {"HOH", "808", "한글"}) {
        text->setText(words);
        shoot();
        EXPECT_GT(inkBox().height, 65) << words;
        EXPECT_LT(distance(inkBox().center(), {200, 100}), 4) << words;
    }
}

TEST_F(RenderingTest, ShadowsMasksAndTurnsLieWhereTheyShouldAlsoWhenCached) {
    const auto square = [&](double x) {
        return stage.add<Quad>({.at = {x, 100}, .anchor = CENTER}, Size{100, 100}, RED);
    };
    square(100)->setFilter(Filter::dropShadow({0, 40}, 8, 1));
    // The mask is in the square's own coordinates, from its corner: 280, 80 is 30, 30 inside it
    // and shown, 320, 120 is 70, 70 and cut off.
    square(300)->setMask(Path::polygon({{0, 0}, {100, 0}, {0, 100}}));
    // A turn of 60 degrees narrows the square by its cosine, from 50 pixels on each side to 25:
    // 515 is inside, 535 is not.
    square(500)->setTurn(radians(60));
    for (int frame = 0; frame < 2; ++frame) {
        shoot();
        EXPECT_THAT(
            (std::array{at(100, 40), at(100, 140), at(100, 170), at(280, 80), at(320, 120), at(515, 100),
                        at(535, 100)}),
            testing::ElementsAre(Is(WHITE), Is(RED), Is(BLACK), Is(RED), Is(WHITE), Is(RED), Is(WHITE)));
    }
}

// Each square's shadow falls on the one before it and under the next, as dishes in a row cast theirs: the
// squares and the shadows, from two pages, are drawn in one call, and look as the software renderer draws
// them.
TEST_F(RenderingTest, PicturesAndTheShadowsAmongThemDrawnInOneCallLookAsInSoftware) {
    const Texture region = atlasRegion();
    for (int square = 0; square < 11; ++square) {
        // At scale 4 each square is 64 pixels wide and begins 40 after the last. The shadow's
        // offset grows to 12 pixels as well, so it is still black at y = 118, while the square
        // ends at 114.
        stage.add<Image>({.at = {square * 40.0, 50}, .scale = 4}, region)
            ->setFilter(Filter::dropShadow({3, 3}, 1, 1));
    }
    Compositor compositor;
    const DrawList frame = compositor.compose(stage, {}, {1280, 720});
    ASSERT_EQ(frame.back().batches.size(), 1U);
    Pixels drawn(1280, 720);
    // The software renderer blends over what is there already, so the white of the stage must be
    // laid down first.
    std::ranges::fill(drawn.cells, premultiplied({WHITE}));
    renderInSoftware(frame, drawn, Blend::over);
    shoot();
    int most = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 600; ++x)
            most = std::max(most, difference(at(x, y), shadeOf(drawn.at(x, y)).color));
    }
    EXPECT_LE(most, 3);
    for (int square = 0; square < 11; ++square) {
        SCOPED_TRACE(square);
        EXPECT_THAT(
            (std::array{at(square * 40 + 8, 60), at(square * 40 + 36, 60), at(square * 40 + 20, 118)}),
            testing::ElementsAre(Is(RED), Is(BLUE), Is(BLACK)));
    }
}

TEST_F(RenderingTest, AChangedPixelBufferIsShownAgain) {
    const auto image = stage.add<PixelImage>(PixelBuffer(10, 10));
    shoot();
    image->edit().set(3, 4, {BLUE});
    shoot();
    EXPECT_THAT(at(3, 4), Is(BLUE));
}

TEST_F(RenderingTest, PictureFilesAreReadWhenDrawnAndABadOneIsReported) {
    const TemporaryFolder folder;
    const auto pictureOf = [&](const char* name) {
        return Texture(bitmapFromFile(folder.path() / name, 1280, 720), {0, 0, 100, 100}, {100, 100});
    };
    const auto quad = stage.add<Quad>(Size{50, 50}, 0xFF8000);
    // At x = 2000 it lies outside the stage of 1280, so it is not drawn, its file not read and
    // nothing reported.
    stage.add<Image>({.at = {2000, 0}}, pictureOf("absent.png"));
    camera.save(folder.path() / "shot.png");
    EXPECT_THAT(missing, testing::IsEmpty());

    quad->dispose();
    stage.add<Image>(pictureOf("shot.png"));
    stage.add<Image>(pictureOf("absent.png"));
    shoot();
    EXPECT_THAT(at(25, 25), Is(0xFF8000));
    EXPECT_THAT(missing, testing::ElementsAre(testing::EndsWith("absent.png")));
}

TEST_F(RenderingTest, APictureWithPixelsToSpareIsSentSmallerAndStaysSharp) {
    // Stripes of two units, red and blue, at one and a half pixels to a unit.
    const TemporaryFolder folder;
    QImage stripes(96, 48, QImage::Format_ARGB32);
    for (int x = 0; x < stripes.width(); ++x) {
        for (int y = 0; y < stripes.height(); ++y)
            stripes.setPixel(x, y, x / 3 % 2 ? 0xFF0000FF : 0xFFFF0000);
    }
    const std::filesystem::path file = folder.path() / "stripes.png";
    ASSERT_TRUE(stripes.save(QString::fromStdString(file.string())));
    // 96 pixels at 1.5 to a unit are 64 units, and the first window shows 64 pixels for them: 1 /
    // 1.5 = 8 / 12 of the picture is enough.
    const auto page = bitmapFromFile(file, 96, 48, 1.5);
    stage.add<Image>(Texture(page, {0, 0, 96, 48}, {64, 32}));

    shoot();
    EXPECT_EQ(page->screenScale(), 8.0 / 12);
    for (int x = 0; x < 64; ++x) {
        SCOPED_TRACE(x);
        EXPECT_THAT(at(x, 16), Is(x / 2 % 2 ? BLUE : RED));
    }
    // Its own pixels are all still there for those who read them.
    ASSERT_EQ(page->pixels().width, 96);
    EXPECT_EQ(page->pixels().at(3, 0), premultiplied({BLUE}));

    // A larger window gets every pixel.
    shot = Camera({1920, 1080}).shoot();
    EXPECT_EQ(page->screenScale(), 1);
    for (int x = 0; x < 96; ++x) {
        SCOPED_TRACE(x);
        EXPECT_THAT(at(x, 24), Is(x / 3 % 2 ? BLUE : RED));
    }
    EXPECT_THAT(missing, testing::IsEmpty());
}

// A frame draws again only what changed since the one before; the picture must be the same as if it had been
// drawn whole, whatever moved, changed its look or its place among the others, came or went.
TEST_F(RenderingTest, AFrameDrawnInPartsEqualsOneDrawnWhole) {
    stage.add<Quad>(Size{1280, 720}, 0x336699);
    const auto card = stage.add<Image>({.at = {100, 100}}, atlasRegion());
    card->setScale(4);
    const auto under = stage.add<Quad>({.at = {400, 100}}, Size{120, 120}, RED);
    const auto over = stage.add<Quad>({.at = {460, 160}}, Size{120, 120}, GREEN);
    const auto label = stage.add<Text>({.at = {700, 300}}, "12", TextStyle{.size = 60, .color = WHITE});
    const auto shadowed = stage.add<Quad>({.at = {900, 100}}, Size{100, 100}, 0xFFC000);
    shadowed->setFilter(Filter::dropShadow({10, 10}, 6, 0.6));
    const auto clipped = stage.add<Node>();
    clipped->setClipRect(Rect{0, 500, 640, 100});
    const auto belt = clipped->add<Quad>({.at = {-50, 480}}, Size{300, 140}, BLUE);
    const std::vector<std::function<void()>> changes{
        [&] {
            card->moveBy({37.5, 12.25});
        },
        [&] { under->bringToFront(); },
        [&] { label->setText("11"); },
        [&] { shadowed->setRotation(0.3); },
        [&] {
            belt->moveBy({200, 0});
        },
        [&] { over->setVisible(false); },
        [&] {
            stage.add<Quad>({.at = {50, 600}}, Size{60, 60}, 0xFF00FF);
        },
        [&] { label->setAlpha(0.4); },
    };
    shoot();
    for (std::size_t step = 0; step < changes.size(); ++step) {
        changes[step]();
        shoot();
        // A new camera has no earlier frame, so it draws everything.
        const Pixels whole = Camera({1280, 720}).shoot();
        int differing = 0;
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < 1280; ++x)
                differing += difference(at(x, y), shadeOf(whole.at(x, y)).color) > 3;
        EXPECT_EQ(differing, 0) << "after change " << step;
    }
}

// What a picture's opaque middle hides is left undrawn, whole frames or in parts, and each frame is the same,
// to the last bit, as with the same picture drawn over all that lies under it.
TEST_F(RenderingTest, WhatAnOpaqueMiddleHidesIsLeftUndrawnAndTheFrameIsTheSame) {
    PixelBuffer ground(320, 180);
    for (int y = 0; y < 180; ++y) {
        for (int x = 0; x < 320; ++x)
            ground.set(x, y, {0x204060 + static_cast<Color>(x % 160 * 0x10000 + y), 0.8});
    }
    PixelBuffer tray(160, 120);
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 160; ++x) {
            // The distance to the nearest edge sets the opacity: 0 at the rim, 0.5 four pixels in
            // and 1 from the eighth on.
            const int rim = std::min({x, y, 159 - x, 119 - y});
            tray.set(x, y, {0x996633 + static_cast<Color>(x / 2 + y), rim < 8 ? rim / 8.0 : 1.0});
        }
    }
    const Texture plain = tray.texture();
    // The same pixels, with a rectangle named as opaque. It spans 24 to 136 and 24 to 96, well
    // inside the part where the opacity is 1, since hiding what lies under a clear pixel would
    // change the frame.
    const Texture solid = plain.withInk({}, {}, {24, 24, 112, 72});
    stage.add<Image>({.scale = 4}, ground.texture());
    stage.add<Quad>({.alpha = 0.3}, Size{1280, 720}, 0x112233);
    const auto shadowed = stage.add<Quad>({.at = {300.5, 200.25}, .alpha = 0.8}, Size{300, 200}, 0xFFC000);
    shadowed->setFilter(Filter::dropShadow({10, 10}, 6, 0.6));
    const auto top = stage.add<Image>({.at = {250.3, 150.6}, .scale = 3}, solid);
    const auto moving = stage.add<Quad>({.at = {280, 170}}, Size{40, 40}, GREEN);
    const std::vector<std::function<void()>> changes{
        [] {},
        [&] {
            moving->moveBy({200, 120});
        },
        [&] {
            shadowed->moveBy({-30.5, 20});
        },
        [&] {
            top->moveBy({60, 40});
        },
    };
    for (std::size_t step = 0; step < changes.size(); ++step) {
        changes[step]();
        top->setTexture(solid);
        shoot();
        const Pixels inParts = shot;
        const Pixels whole = Camera({1280, 720}).shoot();
        top->setTexture(plain);
        const Pixels drawnUnder = Camera({1280, 720}).shoot();
        // Compared exactly and not with the tolerance of Is: leaving something out must not shift
        // even a rounding.
        EXPECT_EQ(inParts.cells, drawnUnder.cells) << "after change " << step;
        EXPECT_EQ(whole.cells, drawnUnder.cells) << "after change " << step;
    }
    Compositor compositor;
    top->setTexture(solid);
    // Equal frames alone would also come from a compositor that never hides anything, so the list
    // itself must show hidden parts.
    EXPECT_FALSE(compositor.compose(stage, {}, {1280, 720}).back().hidden.pixels.empty());
}

TEST_F(RenderingTest, AWideWindowShowsTheStageBetweenBars) {
    stage.add<Quad>({.at = {-500, 0}}, Size{3000, 720}, RED);
    // The height sets the scale, 360 / 720 = 0.5, so the stage is 640 wide and a bar of 80 remains
    // on each side. The quad reaches past the stage, yet its red must end there.
    shot = Camera({800, 360}).shoot();
    EXPECT_THAT((std::array{at(80, 0), at(719, 359)}), testing::Each(Is(RED)));
    EXPECT_LT(difference(at(79, 0), BLACK), 40);
    EXPECT_EQ(at(720, 359), at(79, 0));
}

}  // namespace
}  // namespace velko::host
