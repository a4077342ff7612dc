#include "Game.h"
#include "activity/common/LevelComplete.h"
#include "app/view/base/BaseActivity.h"
#include "engine/assets/AssetManager.h"
#include "engine/audio/Audio.h"

namespace velko::vuzevadovaz {
namespace {

constexpr int NO_LEVELS = 3;
constexpr int TIME_LIMIT = 60;
constexpr Color BG_COLOR = 0x00562E;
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
    /// The beam touched the ground: the play ends at once.
    void onLevelComplete(const LevelResult& level) override;
    /// A level's minute is out: the next level, or after the third the end.
    void onTimeOut() override;
};

Setup VuzeVadovaz::setup() {
    return {
        .backdrop = {.texture = "iso_ground", .fit = Fit::tiled},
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
    };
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
