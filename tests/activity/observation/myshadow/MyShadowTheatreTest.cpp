#include <algorithm>
#include <vector>

#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"
#include "engine/display/Image.h"

namespace velko::myshadow {
namespace {

/// Whether a picture lays its ink, at half strength or more, on a point of the stage.
bool inks(const Image& picture, Point at) {
    if (!picture.showing() || !picture.stageBounds().contains(at)) return false;
    double alpha = 1;
    for (const Node* up = &picture; up != nullptr; up = up->parent()) alpha *= up->alpha();
    return picture.texture().alphaAt(picture.fromStage(at)) * alpha >= 0.5;
}

// The tutorial lies on its amber paper, which shows across most of the screen round the stage and the theatre
// of our own that stands in its margins (drapes, valance, lamps, stars, floor and a trunk). The theatre lies
// behind the demo, and leaves the paper bare where the figure stands on its seat and where the two
// silhouettes wait on the ring.
TEST(MyShadowTutorial, LiesOnItsAmberPaperWithTheTheatreClearOfTheFigureAndTheSilhouettes) {
    inTutorialAtEachHeight("MyShadow", 2, [](Driver& driver, const BaseInstruction& tutorial, double height) {
        const auto* paper = dynamic_cast<const Image*>(tutorial.children().front()->children().front().get());
        ASSERT_NE(paper, nullptr);
        EXPECT_TRUE(paper->texture() == texture("paper"));
        EXPECT_TRUE(paper->tiled());
        EXPECT_EQ(paper->tint(), 0xB47916);

        const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
        driver.waitUntil([&demo] { return demo.isReady(); });
        std::vector<const Image*> theatre;
        for (const Image* image : driver.findAll<Image>()) {
            if (demo.contains(*image) && layerIn(demo, *image) == 0) theatre.push_back(image);
        }
        ASSERT_FALSE(theatre.empty());
        const Node& stageLayer = *demo.stage().parent();
        for (const Image* picture : theatre) EXPECT_LT(layerIn(demo, *picture), layerIn(demo, stageLayer));

        const auto covered = [&](Point at) {
            return inks(demo.stage(), at) ||
                   std::ranges::any_of(theatre, [at](const Image* picture) { return inks(*picture, at); });
        };
        int points = 0;
        int bare = 0;
        for (double y = 8; y < height; y += 16) {
            for (double x = 8; x < 1280; x += 16) {
                ++points;
                bare += !covered({x, y});
            }
        }
        EXPECT_GT(static_cast<double>(bare) / points, 0.5) << "of the screen, the paper shows at " << bare;

        std::vector<const Item*> pieces;
        for (const auto& figure : demo.targets()) pieces.push_back(figure.get());
        for (const auto& shadow : demo.shadows()) pieces.push_back(shadow.get());
        ASSERT_EQ(pieces.size(), 3U);
        for (const Item* piece : pieces) {
            std::vector<const Image*> drawn;
            for (const Image* image : driver.findAll<Image>()) {
                if (piece->contains(*image) && image->showing()) drawn.push_back(image);
            }
            const auto onPiece = [&drawn](Point at) {
                return std::ranges::any_of(drawn, [at](const Image* image) { return inks(*image, at); });
            };
            const Rect box = piece->stageBounds();
            int inked = 0;
            for (double y = box.y; y < box.bottom(); y += 4) {
                for (double x = box.x; x < box.right(); x += 4) {
                    const Point at{x, y};
                    inked += onPiece(at) && !inks(demo.stage(), at) &&
                             std::ranges::any_of(theatre,
                                                 [at](const Image* picture) { return inks(*picture, at); });
                }
            }
            EXPECT_EQ(inked, 0) << piece->id() << " at " << box.x << ", " << box.y;
        }
    });
}

}  // namespace
}  // namespace velko::myshadow
