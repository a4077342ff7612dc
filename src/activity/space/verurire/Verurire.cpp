#include "Game.h"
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
    return {
        .backdrop = {.fit = Fit::center},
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
        // The demo's board lies in a garden seen from above, on the green of the tutorial's paper.
        .tutorial = {.scenery = "garden_above"},
    };
}

std::vector<Scene> Verurire::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(1), .touchable = true, .until = Gate::success},
            {.until = Gate::playButton}};
}

// The demo's board stands as in play, centred below the dashboard's row.
void Verurire::arrangeDemo(Tutorial& tutorial) {
    tutorial.demo().prepare(1);
}

// The garden's ground over the upper half of the screen, and on it as many whole rows of ten flowers as the
// half holds, the kinds in turn along the rows.
void Verurire::arrangeTitle(Node& picture) {
    constexpr int COLS = 10;
    const int half = scaledHeight() >> 1;
    picture.add<Image>("tile_ground")->tile({stageRect().width, static_cast<double>(half)});
    const std::vector<Texture> flowers = textures("flower_");
    const int rows = half / TILE_SIZE;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < COLS; ++col) {
            const int type = (row * COLS + col) % static_cast<int>(flowers.size());
            picture.add<Image>({.at = flowerSpot({col, row}, type), .anchor = CENTER}, flowers[type]);
        }
    }
    picture.setTouchable(false);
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
