#include <gmock/gmock.h>

#include <cxxabi.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

#include "TestSeed.h"
#include "activity/Exceptions.h"
#include "app/view/base/BaseTitle.h"
#include "drive/Driver.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"

// A title shows its game's picture clearly in the top quarter of the screen, above the band that carries the
// game's name, category and domains. A piece may lie wholly behind the band's veil, as a pattern does, but
// not half in the clear and half behind it, nor cut by the top of the screen or by either side.

namespace velko {
namespace {

/// What a piece may stray over its bounds: the rounding of a picture's pixels, and its antialiasing.
constexpr double SLACK = 2;
/// Of a piece's height, what must lie on each side of the band's edge for the band to cut it.
constexpr double SIDE_SHARE = 0.25;
/// The picture's pieces move; these are the moments, after the title has arrived, at which they are looked
/// at.
constexpr int LOOKS = 4;
constexpr Seconds BETWEEN_LOOKS = 0.75s;
/// Of the screen's width, what a piece must span to be scenery, which runs behind the band and off the top.
constexpr double SCENERY_SHARE = 0.9;
/// Points of a picture tested for ink, along each side.
constexpr int INK_SAMPLES = 32;

double opacityOf(const Node& node, const Node& top) {
    return &node == &top ? node.alpha() : node.alpha() * opacityOf(*node.parent(), top);
}

/// The part of a picture that is not transparent, in its own space, as its sampled points show it, which may
/// miss a sliver at the edges; none for a picture that is all transparent.
std::optional<Rect> inkOf(const Image& image) {
    const Size size = image.size();
    const Size texture = image.texture().size();
    double left = size.width, top = size.height, right = 0, bottom = 0;
    for (int row = 0; row <= INK_SAMPLES; ++row) {
        for (int col = 0; col <= INK_SAMPLES; ++col) {
            const Point at{std::min(col * size.width / INK_SAMPLES, size.width - 0.01),
                           std::min(row * size.height / INK_SAMPLES, size.height - 0.01)};
            const Point inTexture{at.x * texture.width / size.width, at.y * texture.height / size.height};
            if (image.texture().alphaAt(inTexture) < 0.1) continue;
            left = std::min(left, at.x);
            top = std::min(top, at.y);
            right = std::max(right, at.x);
            bottom = std::max(bottom, at.y);
        }
    }
    if (right < left) return std::nullopt;
    return Rect::between({left, top}, {right, bottom});
}

/// What a node draws itself, on the stage.
std::optional<Rect> drawnOnStage(const Node& node) {
    std::optional<Rect> own = node.content();
    if (const auto* text = dynamic_cast<const Text*>(&node)) own = text->textBounds();
    if (const auto* image = dynamic_cast<const Image*>(&node)) own = inkOf(*image);
    if (!own || own->empty()) return std::nullopt;
    return node.transformTo(engine().stage()).map(*own);
}

std::string classOf(const Node& node) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status), std::free);
    return status == 0 ? name.get() : typeid(node).name();
}

/// The classes from the picture down to a node, which tell a game's developer which piece it is.
std::string pathOf(const Node& node, const Node& picture) {
    return &node == &picture ? "picture" : pathOf(*node.parent(), picture) + " > " + classOf(node);
}

struct Stray {
    std::string piece;
    Rect drawn;
    std::string fault;
};

/// Whether a line of the screen cuts a box, more than the slack on either side.
bool crosses(const Rect& box, double line) {
    return box.y < line - SLACK && box.bottom() > line + SLACK;
}

/// Whether a box lies so across a line that a good part of it shows on either side: its feet or its tip may
/// reach across.
bool straddles(const Rect& box, double line) {
    const double least = std::max(SLACK, SIDE_SHARE * box.height);
    return line - box.y >= least && box.bottom() - line >= least;
}

/// The shown pieces of the picture that the band cuts, half clear above it and half veiled behind it, and
/// those that the top of the screen or a side cuts, but for scenery about as wide as the screen.
std::vector<Stray> straysOf(const Node& picture, double bandTop) {
    std::vector<Stray> strays;
    for (const Node* node : showingNodes()) {
        if (!picture.contains(*node) || opacityOf(*node, picture) <= 0) continue;
        const std::optional<Rect> drawn = drawnOnStage(*node);
        if (!drawn) continue;
        const bool scenery = drawn->width >= SCENERY_SHARE * stageRect().width;
        if (scenery) continue;
        if (straddles(*drawn, bandTop)) strays.push_back({pathOf(*node, picture), *drawn, "into the band"});
        if (crosses(*drawn, 0)) strays.push_back({pathOf(*node, picture), *drawn, "off the top"});
        // What shows in the clear is whole across too; what waits wholly beyond a side is not shown.
        const bool clear = drawn->y < bandTop - SLACK && drawn->intersects(stageRect());
        if (clear && drawn->x < -SLACK)
            strays.push_back({pathOf(*node, picture), *drawn, "off the left side"});
        if (clear && drawn->right() > stageRect().width + SLACK)
            strays.push_back({pathOf(*node, picture), *drawn, "off the right side"});
    }
    return strays;
}

std::string describe(const std::vector<Stray>& strays) {
    std::ostringstream text;
    for (const Stray& stray : strays) {
        const Rect& box = stray.drawn;
        text << "\n  " << stray.fault << ": " << stray.piece << " at " << box.x << ", " << box.y << " to "
             << box.right() << ", " << box.bottom();
    }
    return text.str();
}

using Height = int;

class EveryTitle : public testing::TestWithParam<std::tuple<std::string, Height>> {};

// A title that its game declares cut as meant is checked for its cuts at each height: for no other, and for
// all of them on the first seed, whose pictures its game's developer looked at.
TEST_P(EveryTitle, ShowsItsPiecesWholeAboveTheBandOrWhollyBehindIt) {
    const auto& [game, height] = GetParam();
    const std::optional<TitleCut>& declared = exceptionsOf(game).titleCut;
    std::set<std::string_view> excused;
    for (const TitleCut::Cut& cut : declared ? declared->cuts : std::vector<TitleCut::Cut>{}) {
        if (cut.height == BOTH || cut.height == height) excused.insert(cut.fault);
    }
    Driver driver({.game = game, .seed = seed(), .size = {1280, static_cast<double>(height)}});
    const BaseTitle* title = driver.find<BaseTitle>();
    ASSERT_NE(title, nullptr);
    if (!title->veiled()) {
        EXPECT_TRUE(excused.empty()) << "no band cuts a picture meant for the whole screen: the exception "
                                        "comes off";
        GTEST_SKIP() << "its picture is meant for the whole screen";
    }
    const double bandTop = std::floor(stageRect().height / 4);
    std::set<std::string_view> seen;
    for (int look = 0; look < LOOKS; ++look) {
        if (look > 0) driver.wait(BETWEEN_LOOKS);
        std::vector<Stray> strays = straysOf(title->picture(), bandTop);
        std::erase_if(strays, [&](const Stray& stray) {
            const auto cut = excused.find(stray.fault);
            if (cut != excused.end()) seen.insert(*cut);
            return cut != excused.end();
        });
        ASSERT_TRUE(strays.empty()) << "at " << height << ", look " << look + 1 << ", the band from "
                                    << bandTop << ":" << describe(strays);
    }
    if (seed() != 1) return;
    for (const std::string_view cut : excused) {
        EXPECT_TRUE(seen.contains(cut)) << "no longer cut " << cut << " at " << height << " ("
                                        << declared->why << "): the exception comes off";
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryTitle,
                         testing::Combine(testing::ValuesIn(gameClassNames()), testing::Values(720, 960)),
                         [](const auto& param) {
                             return std::get<0>(param.param) + "_" + std::to_string(std::get<1>(param.param));
                         });

}  // namespace
}  // namespace velko
