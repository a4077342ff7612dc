#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::dungeonescape {
namespace {

constexpr int TIME_LIMIT = 120;
constexpr Color BG_COLOR = 0x00A8C1;
constexpr int SUCCESS_SOCRE = 50;
constexpr int CORRECT_SOCRE = 5;
constexpr int FAIL_SCORE = -10;
constexpr int WRONG_SCORE = -2;

}  // namespace

/// "Rizu Zovid": stones show in the river for a moment, then planks cover them; tap the plank over each
/// stone, column by column, so that the lion crosses, on ever wider rivers, for two minutes. A plank over
/// water sinks him, and the level is dealt again.
class DungeonEscape : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the stones, lets the player take the lion across once, and tells of the taps refused meanwhile.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup DungeonEscape::setup() {
    return {
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .pauses = {.prepareAfter = 1s, .initAfter = 1.5s},
                 .timeOutStopsSounds = false,
                 .levelShown = LevelShown::withBoard,
                 .onSuccess = {.points = SUCCESS_SOCRE, .sound = SOUND_SUCCESS},
                 .onFail = {.points = FAIL_SCORE, .sound = SOUND_FAIL},
                 .retry = Retry{}},
        .scoring = {.correct = CORRECT_SOCRE, .wrong = -WRONG_SCORE, .label = BonusLabel::fresh},
        // The paper is the river between the demo's banks, with lilies and reeds in its reach below the
        // stones.
        .tutorial = {.scenery = scaledHeight() < TALL_HEIGHT ? "tutorial_reach" : "tutorial_reach_tall"},
    };
}

std::vector<Scene> DungeonEscape::scenes(Tutorial& tutorial) {
    return {
        {},
        {.enter = tutorial.start(1),
         .touchable = true,
         .until = Gate::success,
         .onFail = tutorial.deal(1),
         .then = Then::nextScene},
        {},
        {.until = Gate::playButton},
    };
}

void DungeonEscape::arrangeTitle(Node& picture) {
    constexpr double TILE = PlayGround::TILE_SIZE;
    const double ground = scaledHeight() / 4;
    picture.add<Image>({.at = titleQuarter().at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT, .touchable = false},
                       "title_river");
    picture.add<LionJones>({.at = {TILE * 1.5, ground}})->idle();
    std::vector<int> cols{2, 3, 4, 5, 6, 7, 8, 9};
    rng().shuffle(cols);
    for (int index = 0; index < 4; ++index) {
        picture.add<Image>({.at = {cols[index] * TILE + TILE / 2, ground}, .anchor = BOTTOM_CENTER},
                           "steppingstone");
    }
    // A frog and a duck in two of the columns that no stone takes, so that they stand clear of the stones,
    // and short of the last, so that they stand clear of the edge.
    std::vector<int> free(cols.begin() + 4, cols.end());
    std::erase(free, 9);
    for (std::size_t k = 0; k < 2; ++k) {
        picture.add<Image>(
            {.at = {free[k] * TILE + TILE / 2, ground - 6}, .anchor = BOTTOM_CENTER, .touchable = false},
            k == 0 ? "title_frog" : "title_duck");
    }
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<DungeonEscape>(std::move(gameData), host);
}

}  // namespace velko::dungeonescape
