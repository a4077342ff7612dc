#include <array>
#include <span>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::verurire {
namespace {

constexpr int NO_LEVELS = 5;
constexpr int TIME_LIMIT = 30;  // for level 1; each level after it has 10 s more, up to 60 s
constexpr int TIME_INCREMENT = 10;
constexpr int MAX_TIME = 60;
constexpr Color BG_COLOR = 0x808000;
constexpr int SUCCESS_SCORE = 100;
/// From the solving touch to the seconds left joining the score on the dashboard.
constexpr Seconds TIME_POINTS_AFTER = 0.5s;

}  // namespace

/// "Vezizi Vuzer": join each pair of flowers by a trail of flowers through neighbouring tiles, leaving no
/// tile empty. Five boards, each against its own countdown; the first not solved in time ends the play.
class Verurire : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the first board, then lets the player plant it full.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    /// The board, shrunk if need be, lies clear of the band and the foot of the screen, as in the play it
    /// lies clear of the dashboard.
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void onLevelComplete(const LevelResult& level) override;
};

// The tutorial's board lies in the oasis too.
Setup Verurire::setup() {
    const Backdrop oasis{.fit = Fit::center};
    return {
        .backdrop = oasis,
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::level, .showsLimit = true}},
        // A board solved after the time-out brings nothing.
        .flow = {.timeLimit = TIME_LIMIT,
                 .longerEachLevel = LongerEachLevel{.seconds = TIME_INCREMENT, .most = MAX_TIME},
                 .countdown = Countdown::perLevel,
                 .levels = NO_LEVELS,
                 .levelShown = LevelShown::withBoard,
                 .onSuccess = {},
                 .lateResults = LateResults::ignored,
                 .startSound = SOUND_SHUFFLE},
        .tutorial = {.backdrop = oasis},
    };
}

std::vector<Scene> Verurire::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(1), .touchable = true, .until = Gate::success},
            {.until = Gate::playButton}};
}

void Verurire::arrangeDemo(Tutorial& tutorial) {
    Game& demo = tutorial.demo();
    demo.prepare(1);
    demo.fitInto(demoArea());
}

// Two rows of planted tiles, shrunk to fill the top quarter above the title's band, with room above them for
// the tallest flowers; the ground runs on up off the screen. The tile under the back control bears none.
// A row of the garden's tiles across the oasis, planted full: each pair of flowers joined by its trail.
void Verurire::arrangeTitle(Node& picture) {
    // The row of the oasis picture that lies on the title's foot: the horizon of the dunes, above the palms.
    constexpr double OASIS_FOOT = 500;
    constexpr double MARGIN = 14;
    // The trails, as runs of one flower type, for as many tiles as the row has room for.
    constexpr std::array LONG_ROW{3, 3, 1, 1, 1, 0, 0};
    constexpr std::array SHORT_ROW{3, 3, 1, 1, 0, 0};
    const Rect quarter = titleQuarter();
    const auto oasis = picture.add<Node>(Placement{.touchable = false});
    oasis->add<Image>({.at = {quarter.center().x, quarter.bottom() - OASIS_FOOT}, .anchor = TOP_CENTER},
                      "bg");
    oasis->setClipRect(quarter);
    const double side = quarter.height - 2 * MARGIN;
    const Rect area = titleArea();
    const bool fitsLong = LONG_ROW.size() * side <= area.width;
    const std::span<const int> row =
        fitsLong ? std::span<const int>{LONG_ROW} : std::span<const int>{SHORT_ROW};
    const double scale = std::min(side, area.width / static_cast<double>(row.size())) / TILE_SIZE;
    const double width = static_cast<double>(row.size()) * TILE_SIZE * scale;
    const auto field =
        picture.add<Node>({.at = {quarter.center().x - width / 2, quarter.center().y - TILE_SIZE * scale / 2},
                           .scale = scale,
                           .touchable = false});
    field->add<Image>("tile_ground")->tile({static_cast<double>(row.size() * TILE_SIZE), TILE_SIZE});
    const std::vector<Texture> flowers = textures("flower_");
    for (std::size_t col = 0; col < row.size(); ++col) {
        field->add<Image>({.at = flowerSpot({static_cast<int>(col), 0}, row[col]), .anchor = CENTER},
                          flowers.at(row[col]));
    }
}

// A board pays 100 at once and the seconds left on its countdown half a second later.
void Verurire::onLevelComplete(const LevelResult& /*level*/) {
    stopCountdown();
    addScore(SUCCESS_SCORE);
    payTimeBonus({.pointsAfter = TIME_POINTS_AFTER, .labelAfter = 0s});
    advanceLevel();
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<Verurire>(std::move(gameData), host);
}

}  // namespace velko::verurire
