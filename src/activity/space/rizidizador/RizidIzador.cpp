#include <algorithm>

#include "Game.h"
#include "app/view/base/BaseActivity.h"
#include "app/view/base/Feedback.h"

namespace velko::rizidizador {
namespace {

constexpr int NO_TRIALS = 5;
/// Of level 1; each further level has `EXTRA_TIME` more, up to `LONGEST_TIME`.
constexpr int TIME_LIMIT = 30;
constexpr int EXTRA_TIME = 10;
constexpr int LONGEST_TIME = 60;
constexpr int SUCCESS_SCORE = 100;
constexpr int FAIL_SCORE = -20;
constexpr int BONUS_SCORE = 10;
constexpr Color BG_COLOR = 0x003643;
constexpr Seconds BONUS_DELAY = 1s;
constexpr Pauses NEXT_BEACH{.prepareAfter = 0s, .initAfter = 1s};

}  // namespace

/// "Ruv Ozadev": kick a football into the goal on five beaches, each against a countdown of its own, and
/// hit the starfish on the way. Five misses end the play.
class RizidIzador : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// The player kicks until the ball is in the goal.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    int timeLimit() const override;
    void onUpdateScore(const LevelResult& step) override;
    void onLevelComplete(const LevelResult& level) override;
};

Setup RizidIzador::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::level, .showsLimit = true}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .countdown = Countdown::perLevel,
                 .levels = NO_LEVELS,
                 .trials = NO_TRIALS,
                 .timeOutStopsSounds = false,
                 .levelShown = LevelShown::atOnce,
                 .startSound = SOUND_SHUFFLE},
    };
}

std::vector<Scene> RizidIzador::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::success, .onFail = tutorial.deal()},
            {.until = Gate::playButton}};
}

// The ball and the goal stand on the line a quarter down, with starfish between them and a crab by the goal.
void RizidIzador::arrangeTitle(Node& picture) {
    const double line = std::floor(scaledHeight() / 4);
    picture.add<Image>({.at = {0, line}, .anchor = BOTTOM_LEFT}, "title_beach");
    const auto ball = picture.add<Image>({.anchor = CENTER}, "ball");
    ball->setPosition({ball->width(), line - ball->height() / 2});
    const auto goal = picture.add<Image>("goalpost");
    goal->setPosition({stageRect().width - goal->width(), line - goal->height()});

    const double step = std::trunc((goal->x() - ball->x()) / 4);
    for (int k = 1; k <= 3; ++k) {
        const auto starfish = picture.add<StarFish>();
        const double y = k == 2 ? scaledHeight() / 8 : line - starfish->height() / 2;
        starfish->setPosition({ball->x() + k * step, y});
    }
    picture.add<Clip>({.at = {goal->x() - step / 2, line}, .anchor = BOTTOM_CENTER}, "crab_idle_",
                      Playback{.fps = 24});
}

int RizidIzador::timeLimit() const {
    return std::min(LONGEST_TIME, TIME_LIMIT + EXTRA_TIME * (level() - 1));
}

// A starfish's points rise beside any others.
void RizidIzador::onUpdateScore(const LevelResult& /*step*/) {
    addScore(BONUS_SCORE);
    showPoints(*game().parent(), stageCenter(), "+" + std::to_string(BONUS_SCORE));
}

// A goal brings its points, and a second later the seconds left and the next level. A miss costs points and
// a trial, and the level starts over on a beach dealt again.
void RizidIzador::onLevelComplete(const LevelResult& level) {
    stopCountdown();
    if (level.result == SUCCESS) {
        award(SUCCESS_SCORE);
        if (level.late) return;
        boardScope().after(BONUS_DELAY, [this] {
            awardTimeLeft();
            advanceLevel(NEXT_BEACH);
        });
        return;
    }
    award(FAIL_SCORE);
    if (level.late || !loseTrial()) return;
    nextBoard();
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<RizidIzador>(std::move(gameData), host);
}

}  // namespace velko::rizidizador
