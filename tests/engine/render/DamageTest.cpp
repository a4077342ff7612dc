/*
 * Checks which parts of the stage are drawn again after a change. frame() composes the stage,
 * compares the footprints of the last draw list with those kept from the call before, and keeps
 * the new ones, so a call reports only what changed since the previous call. A test therefore
 * calls frame() once after building its scene, before it makes the change it measures. The boxes
 * expected reach one pixel past the shape on each side: 50 pixels at 100 become 52 at 99.
 */
#include <cmath>
#include <numbers>

#include "engine/EngineFixture.h"
#include "engine/display/PixelBuffer.h"
#include "engine/display/Shape.h"
#include "engine/render/Compositor.h"
#include "engine/render/Damage.h"

namespace velko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// One unit is one pixel, and the stage is 1280 by 720.
class DamageTest : public EngineFixture {
protected:
    DamageTest() { frame(); }

    /// What has to be drawn again since the last call.
    std::vector<Rect> frame() {
        std::vector<Footprint> now = compositor.compose(stage, {}, engine.stageSize()).back().footprints;
        std::vector<Rect> damage = damageBetween(shown, now, engine.stageSize());
        // Replaced only after the comparison, which needs the footprints of the frame before.
        shown = std::move(now);
        return damage;
    }

    Compositor compositor;
    std::vector<Footprint> shown;
    Texture picture = PixelBuffer(50, 50).texture();
};

TEST_F(DamageTest, AStillStageNeedsNothingAndAMoveTheOldAndTheNewPlace) {
    stage.add<Quad>({.at = {0, 0}}, Size{1280, 720}, 0x336699);
    const auto card = stage.add<Image>({.at = {100, 100}}, picture);
    stage.add<Image>({.at = {600, 300}}, picture);
    frame();
    EXPECT_THAT(frame(), IsEmpty());

    card->setPosition({200, 100});
    EXPECT_THAT(frame(), testing::UnorderedElementsAre(Rect{99, 99, 52, 52}, Rect{199, 99, 52, 52}));
    card->setPosition({220, 110});
    // The old box spans 199 to 251 across and the new one 219 to 271. They overlap, so one box
    // covers both: 271 - 199 = 72 wide and 161 - 99 = 62 high.
    EXPECT_THAT(frame(), ElementsAre(Rect{199, 99, 72, 62}));
    card->setPosition({1000, 500});
    EXPECT_THAT(frame(), testing::UnorderedElementsAre(Rect{219, 109, 52, 52}, Rect{999, 499, 52, 52}));
}

TEST_F(DamageTest, ALookOrderOrPictureThatChangesIsDrawnAgainWhereItLies) {
    const auto under = stage.add<Quad>({.at = {100, 100}}, Size{100, 100}, 0xFF0000);
    const auto over = stage.add<Quad>({.at = {150, 150}}, Size{100, 100}, 0x00FF00);
    const auto painted = stage.add<PixelImage>({.at = {800, 400}}, PixelBuffer(20, 20));
    frame();
    struct Case {
        const char* change;
        std::function<void()> make;
        Rect damage;
    };
    // The cases run in this order on one stage, each starting from what the one before left:
    // "shown" changes something only because "hidden" came first.
    for (const auto& [change, make, damage] : std::vector<Case>{
             {"tint", [&] { over->setTint(0x808080); }, {149, 149, 102, 102}},
             {"alpha", [&] { under->setAlpha(0.5); }, {99, 99, 102, 102}},
             {"order", [&] { under->bringToFront(); }, {99, 99, 102, 102}},
             {"pixels", [&] { painted->edit().set(1, 1, {0x0000FF}); }, {799, 399, 22, 22}},
             {"hidden", [&] { over->setVisible(false); }, {149, 149, 102, 102}},
             {"shown", [&] { over->setVisible(true); }, {149, 149, 102, 102}},
         }) {
        make();
        const std::vector<Rect> boxes = frame();
        // Stops the test here, since an empty list has no front().
        ASSERT_FALSE(boxes.empty()) << change;
        Rect sum = boxes.front();
        // The damage may come in several boxes, so only the outline of them all is compared.
        for (const Rect& box : boxes) sum = sum.united(box);
        EXPECT_EQ(sum, damage) << change;
    }
}

// The least step of anything that a drawing's triangles carry, at their start, in their middle or at their
// end, makes its footprint differ.
TEST_F(DamageTest, TheLeastChangeAnywhereInADrawingIsDrawnAgain) {
    std::vector<Point> ring;
    for (int i = 0; i < 300; ++i) {
        const double angle = 2 * std::numbers::pi * i / 300;
        ring.push_back({640 + 100 * std::cos(angle), 360 + 100 * std::sin(angle)});
    }
    const auto shape = stage.add<Shape>();
    const auto redraw = [&](std::vector<Point> points, Color color) {
        shape->clear();
        shape->fill(Path::polygon(std::move(points)), {.color = color});
    };
    redraw(ring, 0x808080);
    frame();
    const auto moved = [&](std::size_t corner) {
        std::vector<Point> points = ring;
        points[corner].x += 1.0 / 64;
        return points;
    };
    struct Case {
        const char* change;
        std::function<void()> make;
    };
    for (const auto& [change, make] : std::vector<Case>{
             {"first corner", [&] { redraw(moved(0), 0x808080); }},
             {"a middle corner", [&] { redraw(moved(150), 0x808080); }},
             {"last corner", [&] { redraw(moved(299), 0x808080); }},
             {"blue by one", [&] { redraw(ring, 0x808081); }},
             {"red by one", [&] { redraw(ring, 0x818080); }},
             {"alpha by one", [&] { shape->setAlpha(254.0 / 255); }},
         }) {
        make();
        EXPECT_FALSE(frame().empty()) << change;
        // Puts back the ring and the alpha and takes a frame of them, so that the next case is
        // compared with the plain grey ring and not with the change before it.
        redraw(ring, 0x808080);
        shape->setAlpha(1);
        frame();
    }
}

TEST_F(DamageTest, ManyOrLargeChangesDrawTheWholeStage) {
    const auto backdrop = stage.add<Quad>(Size{1280, 720}, 0x336699);
    std::vector<Ptr<Image>> cards;
    for (int i = 0; i < 40; ++i)
        cards.push_back(stage.add<Image>({.at = {30.0 * i, 20.0 * (i % 7)}}, picture));
    frame();
    for (const auto& card : cards) card->moveBy({3, 400});
    const std::vector<Rect> scattered = frame();
    // Forty cards leave forty old places and take forty new ones, which have to be merged into six
    // boxes at most.
    EXPECT_LE(scattered.size(), 6U);
    // Boxes that overlapped would have their common pixels drawn twice.
    for (std::size_t a = 0; a < scattered.size(); ++a)
        for (std::size_t b = a + 1; b < scattered.size(); ++b)
            EXPECT_FALSE(scattered[a].intersects(scattered[b]));

    // With its extra pixel the backdrop would reach from -1 to 1281 across, so this also shows
    // that damage is cut to the stage.
    backdrop->setTint(0xFFF0F0);
    EXPECT_THAT(frame(), ElementsAre(Rect{0, 0, 1280, 720}));
}

}  // namespace
}  // namespace velko
