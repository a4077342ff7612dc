#include <algorithm>
#include <array>
#include <utility>

#include "Game.h"
#include "activity/common/Areas.h"
#include "activity/common/LevelComplete.h"
#include "app/view/base/BaseActivity.h"

namespace velko::vororoduderoz {
namespace {

constexpr int NO_LEVELS = 3;
constexpr std::array<int, NO_LEVELS> LEVEL_TIMES{30, 60, 150};
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = 2;
constexpr Color BG_COLOR = 0x669639;

}  // namespace

/// "Veruz Ezudadi": pick two free tiles of one sweet in turn to take them off the stack. Three stacks of
/// growing size, each against its own countdown; ten points a pair, two lost for a mismatch, and the seconds
/// left of a stack cleared.
class VororoDuderoz : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;

    int timeLimit() const override { return LEVEL_TIMES.at(std::clamp(level(), 1, NO_LEVELS) - 1); }
    void onLevelComplete(const LevelResult& level) override;
    void onTimeOut() override;
    /// Whatever ends a stack, the next follows; only a stack cleared brings its seconds.
    void endLevel(int secondsLeft);
};

Setup VororoDuderoz::setup() {
    return {
        .backdrop = {.fit = Fit::center},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::level}, .opacity = 0.75},
        .flow = {.countdown = Countdown::perLevel,
                 .levels = NO_LEVELS,
                 .levelOut = levelCompleteScreen(),
                 .levelShown = LevelShown::withStart,
                 .onSuccess = {},
                 .lateResults = LateResults::ignored},
        .scoring = {.correct = CORRECT_SCORE,
                    .wrong = WRONG_SCORE,
                    .label = BonusLabel::fresh,
                    .playsSounds = false},
        // The tutorial's stack is dealt in a shop whose wall is the paper: the awning and shelves above and
        // beside it, the counter below.
        .tutorial = {.scenery = scaledHeight() < TALL_HEIGHT ? "shop_counter" : "shop_counter_tall",
                     .backdrop = Backdrop{.texture = "shop_top", .fit = Fit::top, .veil = std::nullopt}},
    };
}

std::vector<Scene> VororoDuderoz::scenes(Tutorial& tutorial) {
    return {{.enter = tutorial.deal()},
            {.enter = tutorial.deal(), .touchable = true, .until = Gate::success, .onFail = tutorial.deal()},
            {.enter = tutorial.deal(), .until = Gate::playButton}};
}

// A fresh deal of the largest stack, the one that no level plays, as wide as the screen and centred on the
// strip's lower edge, on the shop's cool marble counter. The counter ends where the name band does, so that
// the rows running on under the light veil do not read as a band of their own.
void VororoDuderoz::arrangeTitle(Node& picture) {
    constexpr int TITLE_LAYOUT = 4;
    const auto ground = picture.add<Node>({.touchable = false});
    ground->setClipRect(Rect{0, 0, stageRect().width, static_cast<double>(scaledHeight() >> 1)});
    ground->add<Image>("title_ground");
    const auto board = picture.add<Board>({.touchable = false});
    board->init(layouts().at(TITLE_LAYOUT - 1), textures("item_"));
    const Size frame = board->frameSize();
    board->setPivot({frame.width / 2, frame.height / 2});
    board->place({.at = {stageCenter().x, static_cast<double>(scaledHeight() >> 2)},
                  .scale = stageRect().width / frame.width});
    board->setTouchable(false);
}

void VororoDuderoz::onLevelComplete(const LevelResult& level) {
    if (level.result == FAIL) addTime(-remainedTime());
    endLevel(remainedTime());
}

void VororoDuderoz::onTimeOut() {
    endLevel(0);
}

void VororoDuderoz::endLevel(int secondsLeft) {
    stopCountdown();
    game().setTouchable(false);
    game().stop();
    award(secondsLeft);
    advanceLevel();
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<VororoDuderoz>(std::move(gameData), host);
}

}  // namespace velko::vororoduderoz
