#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialGround.h"
#include "activity/TutorialScenery.h"

// Every game's tutorial lies on the paper that its row declares, at both design heights, and that paper shows
// across the share of the screen that the row declares; what stands at the Next arrow's place and what
// crosses the edge of the band of messages is what the row names.

namespace velko {
namespace {

/// How far the paper reaches past the screen's edges: as far as its blur fades.
constexpr double PAPER_MARGIN = 8;

/// The most of the screen over which one picture of the tutorial's own may veil its paper. A light pool or a
/// haze in a corner keeps the paper plainly showing; a wash of light or a faint pattern over much of the
/// screen hides it as surely as an opaque picture, though it covers it at under half strength.
constexpr double MOST_VEILED = 0.2;

/// Where the first scene of the tutorial departs from `row`.
std::vector<GroundFault> tutorialGroundFaults(const BaseInstruction& tutorial, const TutorialGroundRow& row) {
    const Node& paper = *tutorial.children().front();
    std::vector<GroundFault> faults =
        pictureFaults(*paper.children().front(), row.paper(), stageRect().inflated(PAPER_MARGIN));
    // Everything laid between the paper and the message band: a backdrop and scenery of the tutorial's own,
    // and the demo with all it shows.
    std::vector<const Node*> over;
    for (const auto& layer : tutorial.children()) {
        if (layer.get() == &paper) continue;
        over.push_back(layer.get());
        if (layer.get() == &tutorial.gameContainer()) break;
    }
    const GroundCovers covers(over);
    const double showing = covers.showing();
    for (const auto& [veil, share] :
         covers.veils([&tutorial](const Node& node) { return !tutorial.demo().contains(node); })) {
        if (share <= MOST_VEILED) break;
        const Rect box = veil->stageBounds();
        const auto units = [](double value) { return std::to_string(static_cast<int>(value)); };
        faults.push_back({Aspect::shows, "a picture at " + units(box.x) + ", " + units(box.y) + " (" +
                                             units(box.width) + " x " + units(box.height) +
                                             ") veils the paper across " + std::to_string(share) +
                                             " of the screen"});
    }
    if (showing < row.shows) {
        faults.push_back({Aspect::shows, "the paper shows across " + std::to_string(showing) +
                                             " of the screen, under the " + std::to_string(row.shows) +
                                             " of its row"});
    }
    return faults;
}

class TutorialGround : public testing::TestWithParam<std::string> {};

TEST_P(TutorialGround, LaysTheFirstSceneOnThePaperOfItsRowAtBothHeights) {
    const std::string& game = GetParam();
    const TutorialGroundRow* row = Declared<TutorialGroundRow>::of(game);
    ASSERT_NE(row, nullptr) << "no row in its TutorialGround.cpp";
    inTutorialAtEachHeight(game, 1, [&](Driver&, const BaseInstruction& tutorial, double) {
        EXPECT_FALSE(tutorial.children().front()->takesTouches());
        expectOnlyTheDepartures(game, tutorialGroundFaults(tutorial, *row), row->departs);
    });
}

/// Over how much of the Next arrow's place a ground runs on behind it: all of it, as the paper does.
constexpr double GROUND_BEHIND = 0.97;
/// The most of that place a picture may touch and still stand clear of it: a twig's tip or a star's point.
constexpr double SPECK = 0.01;

/// The most of the Next arrow's place over which a picture that runs on behind all of it may lay a colour of
/// its own apart from the one it lays over most of it: a pebble strewn in the soil, a streak on the water.
/// More is a thing drawn into the ground there, a pine's tip or a tassel.
constexpr double MOST_IN_ANOTHER_COLOUR = 0.05;

/// Over how much of `box`, a point every 4 units where `picture` lies at half strength or more, its colour is
/// further than 20 in L*a*b* from the middle of its colours there.
double inAnotherColourOver(const Image& picture, const Rect& box) {
    std::vector<std::array<double, 3>> colours;
    for (double y = box.y + 2; y < box.bottom(); y += 4) {
        for (double x = box.x + 2; x < box.right(); x += 4) {
            const Shade shade = shadeOf(pixelOnStage(picture, {x, y}));
            if (shade.alpha >= 0.5) colours.push_back(lab(shade.color));
        }
    }
    if (colours.empty()) return 0;
    std::array<double, 3> middle{};
    for (std::size_t channel = 0; channel < middle.size(); ++channel) {
        std::vector<double> values;
        values.reserve(colours.size());
        for (const auto& colour : colours) values.push_back(colour.at(channel));
        const auto half = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
        std::ranges::nth_element(values, half);
        middle.at(channel) = *half;
    }
    const auto apart = std::ranges::count_if(colours, [&middle](const auto& colour) {
        return std::hypot(colour[0] - middle[0], colour[1] - middle[1], colour[2] - middle[2]) > 20;
    });
    return static_cast<double>(apart) / static_cast<double>(colours.size());
}

/// Holds the first scene's pictures that `counts` picks, at both heights, to the Next arrow's place: one that
/// stands over a part of it may stand there only where `declared`, a row's words, names what does, and those
/// words fail once none does. `whose` names the pictures in a failure.
void expectTheArrowsPlaceAsDeclared(const std::string& game, std::string_view declared,
                                    std::string_view whose,
                                    const std::function<bool(const BaseInstruction&, const Image&)>& counts) {
    bool seen = false;
    inTutorialAtEachHeight(game, 1, [&](Driver& driver, const BaseInstruction& tutorial, double height) {
        const Rect arrow = tutorialControls(tutorial).front().box;
        for (const Image* picture : driver.findAll<Image>()) {
            if (!picture->showing() || !counts(tutorial, *picture)) continue;
            const Image* const one[] = {picture};
            const double share = solidOver(one, arrow);
            if (share <= SPECK) continue;
            const double apart = share >= GROUND_BEHIND ? inAnotherColourOver(*picture, arrow) : 0;
            if (share >= GROUND_BEHIND && apart <= MOST_IN_ANOTHER_COLOUR) continue;
            seen = true;
            const Rect box = picture->stageBounds();
            EXPECT_FALSE(declared.empty())
                << game << " at " << height << ": " << whose << " picture at " << box.x << ", " << box.y
                << " (" << box.width << " x " << box.height << ") stands over " << share
                << " of the Next arrow's place" << (apart > 0 ? ", in another colour over " : "")
                << (apart > 0 ? std::to_string(apart) : "");
        }
    });
    EXPECT_TRUE(declared.empty() || seen)
        << game << ": none of " << whose << " pictures lies under the Next arrow's place as its row says ("
        << declared << ")";
}

// The Next arrow fades in over a dark box at the middle of the right edge, and a thing of the tutorial's own
// standing there shows through that box and is read with the arrow as one. A sky, a wall or water may run on
// behind it as the paper does, covering the whole place in much one colour; a picture that covers only a part
// of it is a thing that stands there, or the edge of one, and so is one that covers all of it but lays
// another colour over a part (a pine or a tassel drawn into a wood or a curtain), unless the row names what
// runs there.
TEST_P(TutorialGround, LeavesTheNextArrowsPlaceToItsGroundAtBothHeights) {
    const std::string& game = GetParam();
    const TutorialGroundRow* row = Declared<TutorialGroundRow>::of(game);
    ASSERT_NE(row, nullptr) << "no row in its TutorialGround.cpp";
    expectTheArrowsPlaceAsDeclared(game, row->behindTheArrow, "the tutorial's own",
                                   [](const BaseInstruction& tutorial, const Image& picture) {
                                       return tutorial.contains(picture) &&
                                              !tutorial.children().front()->contains(picture) &&
                                              !tutorial.demo().contains(picture) &&
                                              liesBehindTheDemo(tutorial, picture);
                                   });
}

// The demo is the play laid small or whole in the tutorial, and what of the play's own scenery lies under the
// Next arrow's place is read with the arrow as much as the tutorial's own: a palm's fronds, a cloud or a leaf
// there is moved. What stays is what the game's rules lay there (a piece, a board, the play's ground), which
// the row names.
TEST_P(TutorialGround, ShowsTheDemoUnderTheNextArrowsPlaceOnlyWhereItsRowSaysWhat) {
    const std::string& game = GetParam();
    const TutorialGroundRow* row = Declared<TutorialGroundRow>::of(game);
    ASSERT_NE(row, nullptr) << "no row in its TutorialGround.cpp";
    expectTheArrowsPlaceAsDeclared(game, row->demoAtTheArrow, "the demo's",
                                   [](const BaseInstruction& tutorial, const Image& picture) {
                                       return tutorial.demo().contains(picture);
                                   });
}

/// Where a picture meets the inner edge of the band of messages: of the points along that edge, every 4
/// units, those where it lies at half strength or more both just under the band and just clear of it, and
/// how many of them, at most, stand side by side. A picture that runs on from there to the screen's edge
/// behind the band, as a wall or a rail does, is not cut where it does.
int longestRunAcrossTheBandsEdge(const Image& picture, const Rect& band) {
    const bool atTop = band.y <= 0;
    const double edge = atTop ? band.bottom() : band.y;
    const double under = atTop ? edge - 2 : edge + 2;
    const double clear = atTop ? edge + 2 : edge - 2;
    const double screenEdge = atTop ? band.y + 2 : band.bottom() - 2;
    int longest = 0;
    int run = 0;
    for (double x = 2; x < band.right(); x += 4) {
        const auto solid = [&](double y) { return alphaOnStage(picture, {x, y}) >= 0.5; };
        run = solid(under) && solid(clear) && !solid(screenEdge) ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

/// The longest run of points side by side over which a picture may cross the band's edge and still stand
/// clear of it: a twig's tip, a star's point, a thin cord.
constexpr int THIN_RUN = 2;
/// Of a side of the screen, what a picture must span to be the scenery the demo lies in (a sky, a ground, a
/// wood down one side) rather than a thing that stands in it: what the play's layout watch lets be, too.
constexpr double SCENERY_SPAN = 0.9;

bool spansASide(const Image& picture) {
    const Rect box = picture.stageBounds().intersection(stageRect());
    return box.width >= SCENERY_SPAN * stageRect().width || box.height >= SCENERY_SPAN * stageRect().height;
}

// The band of messages lies over the demo at 80 % black, across the top of the screen (or its foot). A piece
// that crosses its inner edge is cut by it: the child sees a part of it and a dark shape of the rest, as the
// crowns of a game's trees once were. The scenery the demo lies in may run on behind the band, as a wall or a
// rail may run on to the screen's edge; what else crosses the edge is what the game's rules lay there (a
// board's top row where the play has it), which the row names, and those words fail once nothing does.
TEST_P(TutorialGround, CutsNoPictureOfTheDemoWithItsBandOfMessagesAtBothHeights) {
    const std::string& game = GetParam();
    const TutorialGroundRow* row = Declared<TutorialGroundRow>::of(game);
    ASSERT_NE(row, nullptr) << "no row in its TutorialGround.cpp";
    bool seen = false;
    inTutorialAtEachHeight(game, 1, [&](Driver& driver, const BaseInstruction& tutorial, double height) {
        const std::optional<Rect> band = messageBand(driver, tutorial);
        ASSERT_TRUE(band.has_value()) << "the first scene shows no band of messages";
        for (const Image* picture : driver.findAll<Image>()) {
            if (!picture->showing() || opacityOnStage(*picture) < 0.5 ||
                !tutorial.demo().contains(*picture) || spansASide(*picture))
                continue;
            const int run = longestRunAcrossTheBandsEdge(*picture, *band);
            if (run <= THIN_RUN) continue;
            seen = true;
            const Rect box = picture->stageBounds();
            EXPECT_FALSE(row->demoUnderTheBand.empty())
                << game << " at " << height << ": the demo's picture at " << box.x << ", " << box.y << " ("
                << box.width << " x " << box.height << ") crosses the band's edge over " << run * 4
                << " units";
        }
    });
    EXPECT_TRUE(row->demoUnderTheBand.empty() || seen)
        << game << ": nothing of the demo crosses the band's edge as its row says (" << row->demoUnderTheBand
        << ")";
}

INSTANTIATE_TEST_SUITE_P(, TutorialGround, testing::ValuesIn(gameClassNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace velko
