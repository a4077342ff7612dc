#include <cstring>

#include "engine/EngineFixture.h"
#include "engine/display/PixelBuffer.h"
#include "engine/display/Shape.h"
#include "engine/display/Text.h"
#include "engine/render/Compositor.h"
#include "engine/render/SoftwareRenderer.h"

namespace velko {
namespace {

class CompositorTest : public EngineFixture {
protected:
    DrawList compose() { return compositor.compose(stage, {}, engine.stageSize()); }

    /// The stage as the software renderer draws it.
    Pixels draw(Compositor& by) {
        Pixels pixels(static_cast<int>(engine.stageSize().width),
                      static_cast<int>(engine.stageSize().height));
        renderInSoftware(by.compose(stage, {}, engine.stageSize()), pixels, Blend::over);
        return pixels;
    }
    Pixels draw(const DrawList& frame) {
        Pixels pixels(static_cast<int>(engine.stageSize().width),
                      static_cast<int>(engine.stageSize().height));
        renderInSoftware(frame, pixels, Blend::over);
        return pixels;
    }
    /// The same frame with each batch that reads two bitmaps drawn as the batches of one that it joins.
    static DrawList eachBitmapApart(DrawList frame) {
        for (Pass& pass : frame) {
            std::vector<Batch> apart;
            for (const Batch& batch : pass.batches) {
                for (std::size_t first = batch.first; first < batch.first + batch.count; first += 3) {
                    const auto triangle = std::span(pass.vertices).subspan(first, 3);
                    Material material = batch.material;
                    material.second = nullptr;
                    if (triangle[0].second != 0) {
                        material = {.bitmap = batch.material.second,
                                    .sampling = Sampling::plain,
                                    .coloring = Coloring::stencil};
                    }
                    for (Vertex& vertex : triangle) vertex.second = 0;
                    if (apart.empty() || apart.back().material != material)
                        apart.push_back({material, batch.minified, first});
                    apart.back().count += 3;
                }
            }
            pass.batches = std::move(apart);
        }
        return frame;
    }
    /// The stage as the software renderer draws it one thing at a time, each over those before it, in its
    /// turn: as the stage looks however its things are batched.
    Pixels drawInTurn() {
        Pixels pixels(static_cast<int>(engine.stageSize().width),
                      static_cast<int>(engine.stageSize().height));
        for (const auto& shown : stage.children()) {
            for (const auto& child : stage.children()) child->setVisible(child == shown);
            Compositor alone;
            renderInSoftware(alone.compose(stage, {}, engine.stageSize()), pixels, Blend::over);
        }
        for (const auto& child : stage.children()) child->setVisible(true);
        return pixels;
    }
    /// The most by which a channel of a pixel differs between the two.
    static int mostApart(const Pixels& a, const Pixels& b) {
        int most = 0;
        for (std::size_t i = 0; i < a.cells.size(); ++i) {
            for (const auto channel : {&Rgba::red, &Rgba::green, &Rgba::blue, &Rgba::alpha})
                most = std::max(most, std::abs(a.cells[i].*channel - b.cells[i].*channel));
        }
        return most;
    }
    static Pixels part(const Pixels& pixels, const Rect& box) {
        Pixels cut(static_cast<int>(box.width), static_cast<int>(box.height));
        for (int y = 0; y < cut.height; ++y) {
            for (int x = 0; x < cut.width; ++x)
                cut.at(x, y) = pixels.at(x + static_cast<int>(box.x), y + static_cast<int>(box.y));
        }
        return cut;
    }

    /// Of a page of one picture, half see-through, beside a block of white where it says so.
    static Texture pictureOnAPage(bool holdingWhite) {
        PixelBuffer pixels(128, 64);
        for (int y = 0; y < 50; ++y) {
            for (int x = 0; x < 50; ++x) pixels.set(x, y, {0xCC3300 + static_cast<Color>(x * 4), y / 50.0});
        }
        for (int y = 0; y < 64; ++y) {
            for (int x = 64; x < 128; ++x) pixels.set(x, y, {WHITE});
        }
        const Texture whole = pixels.texture();
        if (holdingWhite) whole.bitmap()->holdWhite({64, 0, 64, 64});
        return {whole.bitmap(), {0, 0, 50, 50}, {50, 50}};
    }

    Compositor compositor;
    Texture picture = PixelBuffer(50, 50).texture();
};

// A glowing or shadowed thing is drawn as its filter's picture and then itself: apart, two draw calls a
// thing.
TEST_F(CompositorTest, GlowsAndShadowsOfManyThingsAreDrawnTogether) {
    for (int card = 0; card < 12; ++card) {
        const auto quad = stage.add<Quad>({.at = {card * 100, 100}}, Size{60, 60});
        quad->setFilter(card % 2 ? Filter::glow(WHITE, 10) : Filter::dropShadow());
    }
    // The quads' plain colour, too, is drawn from the page of their glows and shadows.
    EXPECT_EQ(compose().back().batches.size(), 1U);
}

// Its picture shares a page whose pixels others have drawn before, and then let go of.
TEST_F(CompositorTest, AGlowLooksTheSameOnAPageThatOthersHaveUsed) {
    std::vector<Ptr<Quad>> others;
    for (int other = 0; other < 6; ++other) {
        others.push_back(stage.add<Quad>({.at = {other * 200.0, 0}}, Size{100, 100}));
        others.back()->setFilter(Filter::glow(WHITE, 4, 1, 4));
    }
    draw(compositor);
    for (const auto& other : others) other->removeFromParent();
    draw(compositor);
    for (const auto& [at, color] :
         {std::pair{Point{0, 600}, Color(0xFFEE00)}, {Point{600, 400}, Color(0x3366CC)}}) {
        const auto quad = stage.add<Quad>({.at = at}, Size{60, 60});
        quad->setColor(color);
        quad->setFilter(Filter::glow(color, 12, 1, 3));
    }
    const Rect around{570, 370, 140, 140};
    Compositor fresh;
    const Pixels clean = part(draw(fresh), around);
    ASSERT_NE(clean.at(25, 70).alpha, 0) << "no glow to compare";
    EXPECT_EQ(part(draw(compositor), around).cells, clean.cells);
}

// Boxes of plain colour between pictures of a page, and between pictures painted in one colour, each
// overlapping the last.
TEST_F(CompositorTest, PlainColourIsDrawnWithThePicturesAroundIt) {
    const auto layOut = [this](const Texture& picture, const Texture& painted) {
        stage.removeChildren();
        for (const bool flat : {false, true}) {
            for (int step = 0; step < 4; ++step) {
                const Point at = Point{step * 40.0, step * 40.0} + (flat ? Point{400, 300} : Point{});
                const auto image = stage.add<Image>({.at = at}, flat ? painted : picture);
                if (flat) image->setColorMode({ColorMode::Kind::flat, 0x8844CC});
                stage.add<Quad>({.at = at + Point{20, 20}, .alpha = 0.6}, Size{40, 40},
                                0x3366CC + static_cast<Color>(step * 0x201008));
            }
        }
    };
    // A picture painted in one colour is a stencil, on which plain colour can be drawn on any page.
    layOut(pictureOnAPage(false), pictureOnAPage(false));
    EXPECT_EQ(compose().back().batches.size(), 8U) << "a page without white";

    layOut(pictureOnAPage(true), pictureOnAPage(false));
    EXPECT_EQ(compose().back().batches.size(), 2U);
    const Pixels together = draw(compositor);
    ASSERT_NE(together.at(45, 45).alpha, 0) << "nothing drawn to compare";
    ASSERT_NE(together.at(445, 345).alpha, 0) << "nothing drawn to compare";
    EXPECT_EQ(together.cells, drawInTurn().cells);
}

// Drawn much smaller than its bitmap, a picture is sampled from smaller copies of it, and so is all that is
// drawn with it; one drawn at its size keeps to those drawn so.
TEST_F(CompositorTest, PlainColourJoinsAPictureWithoutChangingHowPicturesAreSampled) {
    const Texture onPage = pictureOnAPage(true);
    stage.add<Image>(onPage);
    stage.add<Quad>({.at = {30, 30}}, Size{40, 40}, 0x3366CC);
    stage.add<Image>({.at = {50, 50}, .scale = 0.25}, onPage);
    const Pass frame = compose().back();
    ASSERT_EQ(frame.batches.size(), 2U);
    EXPECT_FALSE(frame.batches[0].minified);
    EXPECT_TRUE(frame.batches[1].minified);
}

TEST_F(CompositorTest, JoinsBatchesAcrossThingsThatDoNotOverlapOnly) {
    for (int card = 0; card < 10; ++card) {
        stage.add<Quad>({.at = {card * 100, 0}}, Size{100, 100});
        stage.add<Image>({.at = {card * 100, 0}}, picture);
    }
    EXPECT_EQ(compose().back().batches.size(), 2U);
    stage.add<Quad>(Size{10, 10});
    EXPECT_EQ(compose().back().batches.size(), 3U);
}

// A row of pictures of one page that cast shadows, each picture and shadow overlapping its neighbours', as a
// menu of dishes does, on a tray of plain colour that casts one too: apart, a shadow from the page of shadows
// and then its picture, two calls each. A shorter row keeps to its calls, which read one bitmap a pixel.
TEST_F(CompositorTest, PicturesAreDrawnInOneCallWithTheShadowsAmongThemWhereTheyWouldTakeMany) {
    const Texture onPage = pictureOnAPage(false);
    stage.add<Quad>({.at = {0, 60}}, Size{180, 40}, 0x3366CC)->setFilter(Filter::dropShadow());
    std::vector<Ptr<Image>> dishes;
    for (int dish = 0; dish < 12; ++dish) {
        dishes.push_back(stage.add<Image>({.at = {dish * 40.0, dish % 2 * 30.0}}, onPage));
        dishes.back()->setFilter(Filter::dropShadow());
    }
    const DrawList frame = compose();
    ASSERT_EQ(frame.back().batches.size(), 1U);
    const DrawList apart = eachBitmapApart(frame);
    EXPECT_EQ(apart.back().batches.size(), 24U);
    const Pixels together = draw(frame);
    ASSERT_NE(together.at(25, 45).alpha, 0) << "nothing drawn to compare";
    ASSERT_NE(together.at(465, 83).alpha, 0) << "no shadow to compare";
    EXPECT_EQ(together.at(10, 90), premultiplied({0x3366CC}));
    EXPECT_EQ(together.cells, draw(apart).cells);
    // Drawn alone, a shadow lies elsewhere on its page, which can change a pixel by a step.
    EXPECT_LE(mostApart(together, drawInTurn()), 1);

    for (const int dish : {10, 11}) dishes[dish]->removeFromParent();
    EXPECT_EQ(compose().back().batches.size(), 20U);
}

// Two clusters of pictures of two pages, each picture overlapping the one before it: the second cluster is
// drawn with the first, as far back as it can go.
TEST_F(CompositorTest, JoinsTheEarliestBatchThatNothingInBetweenOverlaps) {
    const Texture pictures[] = {pictureOnAPage(false), pictureOnAPage(false)};
    for (const double cluster : {0.0, 400.0}) {
        for (int step = 0; step < 4; ++step)
            stage.add<Image>({.at = {cluster + step * 20, step * 20.0}}, pictures[step % 2]);
    }
    EXPECT_EQ(compose().back().batches.size(), 4U);
    const Pixels together = draw(compositor);
    ASSERT_NE(together.at(445, 45).alpha, 0) << "nothing drawn to compare";
    EXPECT_EQ(together.cells, drawInTurn().cells);
}

TEST_F(CompositorTest, LeavesOutWhatIsHiddenOffStageOrCovered) {
    stage.add<Image>(picture);
    const auto cover = stage.add<Quad>(Size{1280, 960});
    stage.add<Image>({.visible = false}, picture);
    stage.add<Image>({.alpha = 0}, picture);
    stage.add<Image>({.at = {1280, 0}}, picture);
    const Pass pass = compose().back();
    ASSERT_EQ(pass.batches.size(), 1U);
    EXPECT_TRUE(pass.batches.front().material.opaque);

    cover->setAlpha(0.99);
    EXPECT_EQ(compose().back().batches.size(), 2U);
}

// A frame is composed in the memory of the one before it, which held more or fewer triangles, and holds
// only its own, as a compositor that drew nothing before would compose them.
TEST_F(CompositorTest, AFrameComposedInTheMemoryOfTheLastHoldsOnlyItsOwn) {
    const auto disc = stage.add<Shape>();
    disc->fill(Path::circle({400, 300}, 200), {.color = 0x336699, .alpha = 0.8});
    stage.add<Image>({.at = {700, 100}}, picture);
    stage.add<Shape>()->fill(Path::circle({900, 500}, 60), {.texture = picture});
    DrawList frame = compose();
    for (const bool shown : {false, true, false}) {
        const Vertex* memory = frame.back().vertices.data();
        compositor.recycle(std::move(frame));
        disc->setVisible(shown);
        frame = compose();
        const DrawList fresh = Compositor{}.compose(stage, {}, engine.stageSize());
        const Pass &pass = frame.back(), &alone = fresh.back();
        EXPECT_EQ(pass.vertices.data(), memory) << shown;
        ASSERT_EQ(pass.vertices.size(), alone.vertices.size()) << shown;
        EXPECT_EQ(
            std::memcmp(pass.vertices.data(), alone.vertices.data(), pass.vertices.size() * sizeof(Vertex)),
            0);
        ASSERT_EQ(pass.batches.size(), alone.batches.size());
        for (std::size_t i = 0; i < pass.batches.size(); ++i) {
            EXPECT_EQ(pass.batches[i].material, alone.batches[i].material);
            EXPECT_EQ(pass.batches[i].first, alone.batches[i].first);
            EXPECT_EQ(pass.batches[i].count, alone.batches[i].count);
        }
        EXPECT_EQ(pass.footprints, alone.footprints);
    }
}

TEST_F(CompositorTest, AFrameOverAnOpaqueBackdropNeedsNoClearingUnderIt) {
    const auto backdrop = stage.add<Quad>({.at = {0.5, 0}}, Size{1280, 720});
    stage.add<Image>(picture);
    EXPECT_EQ(compose().back().cover, Rect(1, 0, 1279, 720));
    backdrop->setAlpha(0.99);
    EXPECT_TRUE(compose().back().cover.empty());
    backdrop->setAlpha(1);
    backdrop->sendToBack();
    stage.add<Image>(picture)->sendToBack();
    EXPECT_TRUE(compose().back().cover.empty());
}

TEST_F(CompositorTest, WorksAFilterOutAgainOnlyWhenItsNodeChanges) {
    const auto group = stage.add<Node>();
    const auto quad = group->add<Quad>(Size{50, 50});
    group->setFilter(Filter::glow(WHITE));
    EXPECT_GT(compose().size(), 1U);
    group->place({.at = {300, 200}, .scale = 2, .rotation = 1, .alpha = 0.5});
    EXPECT_EQ(compose().size(), 1U);
    quad->setX(5);
    EXPECT_GT(compose().size(), 1U);
    group->setFilter(Filter::glow(WHITE, 20));
    EXPECT_GT(compose().size(), 1U);
}

// As a glowing clip does, when it shows its first frame again.
TEST_F(CompositorTest, AFilterComesBackToAPictureItHadWithoutWorkingItOutAgain) {
    const auto group = stage.add<Node>();
    group->setFilter(Filter::glow(WHITE));
    const auto quad = group->add<Quad>(Size{40, 40});
    const std::array colors{BLACK, Color(0x336699), Color(0xFF8800)};
    for (const Color color : {colors[0], colors[1]}) {
        quad->setColor(color);
        EXPECT_GT(compose().size(), 1U);
    }
    for (const Color color : {colors[0], colors[1], colors[0]}) {
        quad->setColor(color);
        EXPECT_EQ(compose().size(), 1U);
    }
    quad->setColor(colors[2]);
    EXPECT_GT(compose().size(), 1U);

    // A picture under it that changed is no longer what the old look was made of.
    const auto image = group->add<Image>(picture);
    EXPECT_GT(compose().size(), 1U);
    image->setX(1);
    image->setX(0);
    EXPECT_EQ(compose().size(), 1U);
    picture.bitmap()->edit();
    image->setX(1);
    image->setX(0);
    EXPECT_GT(compose().size(), 1U);
}

// A picture opaque within a box far enough from its see-through rim, drawn upright at full opacity, hides
// what the batches under it paint there: a picture, a veil of plain colour, a box and its shadow. Those
// batches are drawn round it, and the stage looks to the last bit as when it is drawn whole, and as when each
// thing is drawn alone in its turn. Turned, faded, or over too little, it hides nothing.
TEST_F(CompositorTest, WhatAnOpaqueMiddleHidesIsLeftUndrawnAndTheStageLooksTheSame) {
    PixelBuffer ground(300, 200);
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 300; ++x)
            ground.set(x, y,
                       {0x102030 + static_cast<Color>(x % 200 * 0x10000 + y % 150 * 0x100), 0.5 + x / 700.0});
    }
    PixelBuffer tray(120, 90);
    for (int y = 0; y < 90; ++y) {
        for (int x = 0; x < 120; ++x) {
            const int rim = std::min({x, y, 119 - x, 89 - y});
            tray.set(x, y, {0x996633 + static_cast<Color>(x + y), rim < 6 ? rim / 6.0 : 1.0});
        }
    }
    const Texture solid = tray.texture().withInk({}, {}, {22, 22, 76, 46});
    const auto layOut = [&](const Texture& top, const Placement& placement) {
        stage.removeChildren();
        stage.add<Image>({.at = {10.3, 7.6}, .scale = 2.3}, ground.texture());
        stage.add<Quad>({.alpha = 0.4}, Size{700, 500}, 0x224466);
        stage.add<Quad>({.at = {150.5, 120.25}, .alpha = 0.9}, Size{200, 150}, 0x336699)
            ->setFilter(Filter::dropShadow());
        stage.add<Shape>()->fill(Path::circle({330, 200}, 40), {.color = 0xCC3366, .alpha = 0.7});
        stage.add<Image>(placement, top);
        return compose().back();
    };
    const Placement upright{.at = {120.4, 100.7}, .scale = 2.5};
    const Pass whole = layOut(tray.texture(), upright);
    EXPECT_EQ(whole.hidden, Pass::Hidden{});
    const Pixels drawnWhole = draw(compositor);

    const Pass cut = layOut(solid, upright);
    // The middle, 55 to 245 units in and down, in whole pixels.
    EXPECT_EQ(cut.hidden.pixels, Rect::between({176, 156}, {365, 270}));
    EXPECT_EQ(cut.hidden.from, cut.batches.size() - 1);
    const Pixels drawnRound = draw(compositor);
    ASSERT_NE(drawnRound.at(200, 200).alpha, 0) << "nothing drawn to compare";
    EXPECT_EQ(drawnRound.cells, drawnWhole.cells);
    EXPECT_EQ(drawnRound.cells, drawInTurn().cells);

    for (const Placement& other : {Placement{.at = {120.4, 100.7}, .scale = 2.5, .rotation = 0.3},
                                   Placement{.at = {120.4, 100.7}, .scale = 2.5, .alpha = 0.99},
                                   Placement{.at = {820.4, 500.7}, .scale = 2.5}}) {
        EXPECT_EQ(layOut(solid, other).hidden, Pass::Hidden{}) << other.at.x;
    }
}

}  // namespace
}  // namespace velko
