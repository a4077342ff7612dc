#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::vavezovedovo {
namespace {

constexpr int TIME_LIMIT = 120;
constexpr Color BG_COLOR = 0x0071B9;
constexpr int SUCCESS_SCORE = 30;
constexpr int TRIAL_PENALTY_SCORE = -2;
constexpr int CORRECT_SCORE = 5;
/// From the last balloon to the next level's number, its islands, and its first shot.
constexpr Seconds LEVEL_NUMBER_AFTER = 1s;
constexpr Pauses NEXT_LEVEL{.prepareAfter = 0s, .initAfter = 0.5s};

constexpr double TITLE_CANNON_X = 160;
constexpr double TITLE_ANIMAL_SCALE = 0.5;

}  // namespace

/// "Vavezo Vedovo": animals are stranded on islands, and the player fires life balls at them from a cannon,
/// level after level for two minutes. Fewer shots score more.
class VavezoVedovo : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player rescue the first level's animal.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void onLevelComplete(const LevelResult& level) override;
};

Setup VavezoVedovo::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .timeOutStopsSounds = false,
                 .levelShown = LevelShown::atOnce,
                 .startSound = SOUND_SHUFFLE},
        .scoring = {.correct = CORRECT_SCORE, .playsSounds = false},
        .tutorial = {.centred = true},
    };
}

std::vector<Scene> VavezoVedovo::scenes(Tutorial& tutorial) {
    const auto play = [&tutorial, start = tutorial.start()] {
        tutorial.demo().clearFirstSceneSky();
        start();
    };
    return {{}, {.enter = play, .touchable = true, .until = Gate::success}, {.until = Gate::playButton}};
}

// The cannon at the left and the three castaways at half their size standing on the band's edge, over the
// sea of the strip behind them, each on an islet of its own.
void VavezoVedovo::arrangeTitle(Node& picture) {
    const double foot = std::floor(scaledHeight() * 0.25);
    picture.add<Image>({.at = titleQuarter().at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT, .touchable = false},
                       "title_shore");
    picture.add<Cannon>({.at = {TITLE_CANNON_X, foot}});
    double x = 7 * TILE_SIZE;
    for (const char* name : {"deer", "pig", "raccoon"}) {
        const auto animal = picture.add<Armature>({.scale = TITLE_ANIMAL_SCALE}, name);
        animal->play("idle");
        // As on an island in play: the drawing's left edge on the spot and its foot on the line.
        const Rect drawn = animal->bounds();
        animal->setPosition(Point{x, foot - drawn.height} - drawn.origin());
        x += 3 * TILE_SIZE;
    }
}

// A level pays less for each shot that rescued nobody, and its points show without a sign.
void VavezoVedovo::onLevelComplete(const LevelResult& /*level*/) {
    const int points = SUCCESS_SCORE + TRIAL_PENALTY_SCORE * game().playground().misses();
    addScore(points);
    showBonusScore(std::to_string(points));
    boardScope().after(LEVEL_NUMBER_AFTER, [this] { advanceLevel(NEXT_LEVEL); });
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<VavezoVedovo>(std::move(gameData), host);
}

}  // namespace velko::vavezovedovo
