#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::lastegg {
namespace {

constexpr int TIME_LIMIT = 180;
constexpr int NO_LEVELS = 10;
constexpr int EGGS_PER_LEVEL = 10;
constexpr int CORRECT_SCORE = 5;
constexpr int WRONG_SCORE = -1;
constexpr int SUCCESS_SCORE = 20;
constexpr Seconds LEVEL_DELAY = 0.5s;
constexpr Color BG_COLOR = 0x6369C7;
constexpr int DEMO_EGGS = 3;

}  // namespace

/// "Fox In The Coop": hold the fox's basket under the right ramp for three minutes, while the eggs come
/// faster with every ten that are caught.
class LastEgg : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player catch three eggs.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override { tutorial.deal()(); }
    void newLevel() override;
    /// Every ten eggs caught bring a bonus and the next, faster level, up to the tenth, which runs on.
    void onUpdateScore(const LevelResult& egg) override;

    int _numEggsCollect = 0;
};

Setup LastEgg::setup() {
    const Backdrop farm{.fit = Fit::bottom};
    return {
        .backdrop = farm,
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .pauses = {.prepareAfter = 0.5s, .initAfter = 1s},
                 .levelShown = LevelShown::atOnce},
        .scoring = {.label = BonusLabel::fresh},
        // The tutorial's coops hang on the henhouse's papered wall, its straw and things in the lower
        // corners.
        .tutorial = {.fade = 0.5s,
                     .scenery = scaledHeight() < TALL_HEIGHT ? "tutorial_barn" : "tutorial_barn_tall"},
    };
}

std::vector<Scene> LastEgg::scenes(Tutorial& tutorial) {
    return {{.until = Gate::messageShown}, tutorial.practice(DEMO_EGGS), {.until = Gate::playButton}};
}

void LastEgg::newLevel() {
    _numEggsCollect = 0;
    Activity::newLevel();
}

void LastEgg::onUpdateScore(const LevelResult& egg) {
    if (egg.result != SUCCESS) return award(WRONG_SCORE);
    award(CORRECT_SCORE);
    if (++_numEggsCollect < EGGS_PER_LEVEL) return;
    _numEggsCollect = 0;
    game().stop();
    after(LEVEL_DELAY, [this] {
        setLevel(std::min(level() + 1, NO_LEVELS));
        award(SUCCESS_SCORE);
        nextBoard();
    });
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<LastEgg>(std::move(gameData), host);
}

}  // namespace velko::lastegg
