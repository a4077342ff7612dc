#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"
#include "engine/audio/Audio.h"

namespace velko::snake {
namespace {

constexpr int NO_TRIALS = 3;
constexpr int TIME_LIMIT = 60;
constexpr int PRACTICE_FRUITS = 3;
/// From the end of a trial to the next board, and to its start.
constexpr Pauses NEXT_TRIAL{.prepareAfter = 1s, .initAfter = 1.5s};
constexpr double TITLE_LEFT = 384;
constexpr double TITLE_STEP = 128;

}  // namespace

/// "Snake": steer a hungry snake to as much fruit as it can eat, and away from the walls that every fruit
/// raises, in three trials of a minute each.
class Snake : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player feed the demo's snake three fruits.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void onLevelComplete(const LevelResult& level) override;
    void onTimeOut() override;
};

Setup Snake::setup() {
    return {
        .backdrop = {},
        .paper = {.texture = "GRNPEAS"},
        .dashboard = {.left = DashBox{.label = Label::trial, .showsLimit = true}},
        .flow = {.timeLimit = TIME_LIMIT, .trials = NO_TRIALS, .levelShown = LevelShown::atOnce},
        .scoring = {.correct = FRUIT_SCORE, .playsSounds = false},
    };
}

std::vector<Scene> Snake::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(),
             .touchable = true,
             .until = Gate::rightStep,
             .times = PRACTICE_FRUITS,
             .onFail = tutorial.deal(),
             .onPass = [&tutorial] { tutorial.demo().prepare(1); }},
            {.until = Gate::playButton}};
}

void Snake::arrangeTitle(Node& picture) {
    const double line = titleArea().bottom();
    picture.add<Image>({.at = {TITLE_LEFT, line}, .anchor = CENTER_LEFT}, "icon_snake");
    picture.add<Image>({.at = {TITLE_LEFT + TITLE_STEP, line}, .anchor = BOTTOM_LEFT}, "icon_wall");
    picture.add<Image>({.at = {TITLE_LEFT + 2 * TITLE_STEP, line}, .anchor = BOTTOM_LEFT}, "icon_apple");
}

// A death ends the trial at once, and the next one's minute runs from then; a trial's board is dealt a
// second later and starts half a second after that.
void Snake::onLevelComplete(const LevelResult& level) {
    if (level.late) return;
    if (!loseTrial()) {
        audio().stopAll();
        return;
    }
    addTime(TIME_LIMIT - remainedTime());
    nextBoard(NEXT_TRIAL);
}

// A minute that runs out ends the trial too, and the next one's clock waits for its snake.
void Snake::onTimeOut() {
    game().setTouchable(false);
    game().stop();
    if (!loseTrial()) {
        audio().stopAll();
        return;
    }
    addTime(TIME_LIMIT);
    nextBoard(NEXT_TRIAL);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<Snake>(std::move(gameData), host);
}

}  // namespace velko::snake
