#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"
#include "engine/ui/Button.h"

namespace velko::rovaridad {
namespace {

constexpr int TIME_LIMIT = 120;
/// The tutorial lets the player clear this often.
constexpr int PRACTICE_CLEARINGS = 5;
constexpr double DEMO_SCALE = 0.85;
/// The tutorial's tools beside the tray stand below the text band.
constexpr double BAND_FOOT = 96;
constexpr std::array<std::string_view, 3> LEFT_TOOLS{"tool_loupe", "tool_scale", "tool_key"};
constexpr std::array<std::string_view, 3> RIGHT_TOOLS{"tool_candle", "tool_scroll", "tool_pen"};

}  // namespace

/// "Vurizada Divo": swap neighbouring jewels to line up three or more of a kind, for two minutes, ten points
/// for every jewel that clears.
class Rovaridad : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup Rovaridad::setup() {
    return {
        .backdrop = {.texture = "Metal3", .fit = Fit::tiled},
        .paper = {WHITE, "Metal3"},
        .flow = {.timeLimit = TIME_LIMIT, .levelShown = LevelShown::atOnce},
        .scoring = {.label = BonusLabel::fresh, .playsSounds = false},
        .tutorial = {},
    };
}

std::vector<Scene> Rovaridad::scenes(Tutorial& tutorial) {
    return {
        {.enter = tutorial.deal()},
        {.enter = tutorial.deal(), .touchable = true, .until = Gate::rightStep, .times = PRACTICE_CLEARINGS},
        {.until = Gate::playButton}};
}

void Rovaridad::arrangeDemo(Tutorial& tutorial) {
    Game& demo = tutorial.demo();
    const Size size = demo.localBounds().size() * DEMO_SCALE;
    demo.place({.at = {std::floor((stageRect().width - size.width) / 2),
                       std::floor((scaledHeight() - size.height) / 2)},
                .scale = DEMO_SCALE});
    // The tray's wooden frame, round the board.
    constexpr double RIM = 22;
    const Rect board = demo.board().boundsIn(tutorial.gameContainer());
    const Ptr<Image> frame = make<Image>("tray_frame");
    frame->place({.at = {board.x - RIM, board.y - RIM}, .touchable = false});
    frame->nineSlice({board.width + 2 * RIM, board.height + 2 * RIM}, {24, 24, 24, 24});
    tutorial.gameContainer().addChildAt(frame, 0);
    // The jeweller's tools on the velvet, three at either side of the tray: one above the height of the
    // arrows at the screen's sides, two below it.
    const auto tools = make<Node>();
    tools->setTouchable(false);
    tutorial.gameContainer().addChildAt(tools, 0);
    const Rect arrow = tutorial.nextArrow().boundsIn(tutorial.gameContainer());
    const double below = scaledHeight() - arrow.bottom();
    const std::array<double, 3> heights{(BAND_FOOT + arrow.y) / 2, arrow.bottom() + below / 4,
                                        arrow.bottom() + below * 3 / 4};
    const double left = (board.x - RIM) / 2;
    const double right = stageRect().width - left;
    for (std::size_t i = 0; i < heights.size(); ++i) {
        tools->add<Image>({.at = {left, heights.at(i)}, .anchor = CENTER}, LEFT_TOOLS.at(i));
        tools->add<Image>({.at = {right, heights.at(i)}, .anchor = CENTER}, RIGHT_TOOLS.at(i));
    }
}

// Rows of jewels of every kind in turn, shuffled, from the top-left corner down over the top half of the
// screen, each in a brass-rimmed well of the tray.
void Rovaridad::arrangeTitle(Node& picture) {
    const std::vector<Texture> jewels = textures("item_");
    const int cols = static_cast<int>(std::ceil(stageRect().width / TILE_SIZE));
    const int rows = static_cast<int>(std::ceil(scaledHeight() * 0.5 / TILE_SIZE));
    std::vector<int> kinds;
    for (int i = 0; i < cols * rows; ++i) kinds.push_back(i % static_cast<int>(jewels.size()));
    rng().shuffle(kinds);
    for (int i = 0; i < cols * rows; ++i) {
        const Point centre{(i % cols) * TILE_SIZE + TILE_SIZE / 2.0,
                           (i / cols) * TILE_SIZE + TILE_SIZE / 2.0};
        picture.add<Image>({.at = centre, .anchor = CENTER, .touchable = false}, "grid_tile");
    }
    for (int i = 0; i < cols * rows; ++i) {
        const Point centre{(i % cols) * TILE_SIZE + TILE_SIZE / 2.0,
                           (i / cols) * TILE_SIZE + TILE_SIZE / 2.0};
        picture.add<Image>({.at = centre, .anchor = CENTER}, jewels.at(kinds[i]));
    }
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<Rovaridad>(std::move(gameData), host);
}

}  // namespace velko::rovaridad
