#include <cmath>

#include "Game.h"
#include "activity/common/Areas.h"
#include "activity/common/LevelComplete.h"
#include "app/view/base/BaseActivity.h"
#include "engine/assets/AssetManager.h"
#include "engine/audio/Audio.h"
#include "engine/display/Image.h"

namespace velko::vuzevadovaz {
namespace {

constexpr int NO_LEVELS = 3;
constexpr int TIME_LIMIT = 60;
constexpr Color BG_COLOR = 0x00562E;
/// The lattice of the lawn's tiles.
constexpr double LAWN_COLUMN = 128;
constexpr double LAWN_ROW = 32;
constexpr int LAWN_TILES = 11;
constexpr int BALL_SCORE = 20;

LevelOut levelOut() {
    LevelOut screen = levelCompleteScreen();
    screen.delay = 0s;
    return screen;
}

}  // namespace

/// "Vuze Vadovaz": drop weighted balls into the columns of a beam on a fulcrum; lines of three equal ones
/// vanish for points, and the beam must not tip to the ground; three levels of a minute each.
class VuzeVadovaz : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the beam, has the player clear a line, and sends them off.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void onUpdateScore(const LevelResult& pass) override { award(BALL_SCORE * pass.score.value_or(0)); }
    /// Lays the lawn over the paper, under the veil.
    void initGame() override;
    /// The beam touched the ground: the play ends at once.
    void onLevelComplete(const LevelResult& level) override;
    /// A level's minute is out: the next level, or after the third the end.
    void onTimeOut() override;
};

Setup VuzeVadovaz::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .countdown = Countdown::perLevel,
                 .levels = NO_LEVELS,
                 .levelOut = levelOut(),
                 .levelShown = LevelShown::withStart,
                 .onSuccess = {},
                 .lateResults = LateResults::ignored,
                 .startSound = SOUND_SHUFFLE},
        .scoring = {.playsSounds = false},
        // The beam on the green paper, the park's trees, a bench and flowers in the margins it leaves.
        .tutorial = {.scenery = scaledHeight() < TALL_HEIGHT ? "tutorial_park" : "tutorial_park_tall"},
    };
}

// The lawn tile centred on every point of a staggered lattice: rows 32 apart from the top edge to two rows
// past the bottom one, eleven tiles 128 apart in each, every odd row shifted right by 64. The even rows and
// the odd ones are each one picture repeated at its own size.
void VuzeVadovaz::initGame() {
    auto lawn = make<Node>();
    const Size tile = texture("iso_tile").size();
    const int lastRow = static_cast<int>(std::ceil(scaledHeight() / LAWN_ROW)) + 1;
    for (const int parity : {0, 1}) {
        const int rows = (lastRow - parity) / 2 + 1;
        const Point firstCentre{parity * LAWN_COLUMN / 2, parity * LAWN_ROW};
        lawn->add<Image>({.at = firstCentre - Point{tile.width / 2, tile.height / 2}}, "iso_tile")
            ->tile({LAWN_TILES * LAWN_COLUMN, rows * 2 * LAWN_ROW});
    }
    bgContainer().addChildAt(lawn, 1);
    Activity::initGame();
}

void VuzeVadovaz::onLevelComplete(const LevelResult& /*level*/) {
    audio().stopAll();
    showGameOver();
}

void VuzeVadovaz::onTimeOut() {
    if (isLastLevel()) return BaseActivity::onTimeOut();
    game().setTouchable(false);
    game().stop();
    advanceLevel();
}

std::vector<Scene> VuzeVadovaz::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(1), .touchable = true, .until = Gate::rightStep},
            {.until = Gate::playButton}};
}

void VuzeVadovaz::arrangeTitle(Node& picture) {
    constexpr std::array<std::pair<int, int>, 4> BALLS{{{0, 0}, {1, 1}, {4, 4}, {3, 5}}};
    const double middle = std::floor(scaledHeight() / 4.0);
    // The play's park, scenery that runs on off the top of a short screen.
    picture.add<Image>({.at = {0, middle}, .anchor = BOTTOM_LEFT}, "title_park");
    const auto fulcrum =
        picture.add<Image>({.at = {stageRect().width / 2, middle}, .anchor = CENTER}, "fulcrum");
    const auto bar = picture.add<Image>("frame_texture2");
    bar->setSize({Balance::WIDTH, bar->texture().size().height});
    bar->setPosition(
        {stageRect().width / 2 - Balance::WIDTH / 2, fulcrum->y() - fulcrum->height() / 2 - bar->height()});
    for (const auto& [type, col] : BALLS) {
        picture.add<Image>(
            {.at = {bar->x() + Balance::centreOf({col, 0}).x, bar->y()}, .anchor = BOTTOM_CENTER},
            textures("ball_").at(type));
    }
    picture.setTouchable(false);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<VuzeVadovaz>(std::move(gameData), host);
}

}  // namespace velko::vuzevadovaz
