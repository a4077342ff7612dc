#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::musician {
namespace {

constexpr int TIME_LIMIT = 120;
constexpr Color BG_COLOR = 0x0057AE;
constexpr int SUCCESS_SOCRE = 50;
constexpr int CORRECT_SOCRE = 5;
constexpr int WRONG_SCORE = 5;

}  // namespace

/// "Musician": some of the animals on the ceiling sing in turn; steer the raccoon under them in the same
/// order and let it jump, so that they sing again. The sequences grow with the level, for two minutes.
class Musician : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player repeat one sequence of two songs.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup Musician::setup() {
    return {
        .backdrop = {.fit = Fit::bottom},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .pauses = {.prepareAfter = 1s, .initAfter = 1.5s},
                 .timeOutStopsSounds = false,
                 .levelShown = LevelShown::atOnce,
                 .onSuccess = {.points = SUCCESS_SOCRE, .sound = SOUND_SUCCESS},
                 .retry = Retry{}},
        .scoring = {.correct = CORRECT_SOCRE, .wrong = WRONG_SCORE, .label = BonusLabel::fresh},
        // The concert hall behind the demo: curtains in the top corners, where the end columns leave room
        // between the band and the ceiling, drapes, lamps, instruments and footlights round the floor that
        // the conductor roams, the columns where the singers stand left bare.
        .tutorial = {.backdrop = Backdrop{.texture = scaledHeight() < TALL_HEIGHT ? "tutorial_hall"
                                                                                  : "tutorial_hall_tall",
                                          .fit = Fit::top,
                                          .veil = std::nullopt}},
    };
}

std::vector<Scene> Musician::scenes(Tutorial& tutorial) {
    return {
        {},
        {.enter = tutorial.start(1), .touchable = true, .until = Gate::success, .onFail = tutorial.deal(1)},
        {.until = Gate::playButton},
    };
}

void Musician::arrangeTitle(Node& picture) {
    // The cast, at its size in play, stands on the band's edge, in front of the title's hall.
    const double line = titleQuarter().bottom();
    picture.add<Image>({.at = titleQuarter().at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT, .touchable = false},
                       "title_stage");
    picture.add<Avatar>({.at = {64, line}, .touchable = false});
    for (int type = 0; type < PlayGround::NO_SINGERS; ++type)
        picture.add<Singer>({.at = {128.0 * (type + 2) + 64, line}, .touchable = false}, type);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<Musician>(std::move(gameData), host);
}

}  // namespace velko::musician
