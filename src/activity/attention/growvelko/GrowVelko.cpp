#include "Game.h"
#include "Pillar.h"
#include "Spaceship.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::growvelko {
namespace {

constexpr int NO_TRIALS = 3;
constexpr int TIME_LIMIT = 180;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = -2;
constexpr int SUCCESS_SCORE = 50;
constexpr int TUTORIAL_PASSES = 3;
constexpr Color BG_COLOR = 0x6369C7;
/// Where the tutorial's sky hangs, below the message band.
constexpr double SKY_X = 60;
constexpr double SKY_GAP = 24;

}  // namespace

/// "Dangerous Planet": lift a flying saucer to the height of the next opening between two cliffs, until three
/// minutes are up or it has crashed three times.
class GrowVelko : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player fly until three passes come in a row.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void onUpdateScore(const LevelResult& pass) override;
    void onLevelComplete(const LevelResult& level) override;
};

Setup GrowVelko::setup() {
    const Backdrop planet{.texture = "alien_bg"};
    return {
        .backdrop = planet,
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::trial, .showsLimit = true}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .trials = NO_TRIALS,
                 .pauses = {.prepareAfter = 1s, .initAfter = 1.5s},
                 .levelShown = LevelShown::atOnce,
                 .onFail = {.points = WRONG_SCORE},
                 .retry = Retry{.costsTrial = true}},
        .scoring = {.label = BonusLabel::fresh},
        // The tutorial's sky is its indigo paper, with the planet's far hills of ours along its foot.
        .tutorial = {.fade = 0.5s, .scenery = "tutorial_hills"},
    };
}

std::vector<Scene> GrowVelko::scenes(Tutorial& tutorial) {
    const auto startOver = [&tutorial] {
        tutorial.restartCount();
        tutorial.demo().prepare(1);
        tutorial.sceneScope().after(0.5s, tutorial.start());
    };
    Scene flight = tutorial.practice(TUTORIAL_PASSES);
    flight.onFail = startOver;
    return {{.until = Gate::messageShown}, flight, {.until = Gate::playButton}};
}

// A sky of ours, a moon and a ringed planet, hangs in the paper behind the cliffs, clear of the saucer's way
// up.
void GrowVelko::arrangeDemo(Tutorial& tutorial) {
    tutorial.deal()();
    const auto sky = make<Node>();
    sky->setTouchable(false);
    sky->add<Image>({.at = {SKY_X, demoArea(0).y + SKY_GAP}}, "tutorial_sky");
    tutorial.gameContainer().addChildAt(sky, 0);
}

// The saucer lifts through a gap between tall cliffs that stand on the planet's ground.
void GrowVelko::arrangeTitle(Node& picture) {
    struct Cliff {
        double x;
        double tip;  // where its top stands, as a share of the strip; it stands on the band
        int difficulty;
    };
    // Between the moon and the ringed planet of the sky, with the saucer lifting through the first gap.
    constexpr std::array CLIFFS{Cliff{300, 0.22, 0}, Cliff{650, 0.14, 1}, Cliff{880, 0.5, 3},
                                Cliff{1170, 0.26, 4}};
    // its dome clear of the top of the screen
    constexpr Point SAUCER{475, 0.38};
    constexpr double SAUCER_HIGHEST = 90;
    constexpr double SAUCER_TILT = -0.14;
    constexpr double SAUCER_SCALE = 1.2;
    constexpr double CLIFF_SCALE = 1.3;
    const Rect strip = titleQuarter();
    picture.add<Image>({.at = strip.at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, "alien_sky");
    for (const Cliff& cliff : CLIFFS) {
        const double tip = cliff.tip * strip.height;
        picture.add<Pillar>({.at = {cliff.x, tip}, .scale = CLIFF_SCALE},
                            static_cast<int>(std::ceil((strip.bottom() - tip) / CLIFF_SCALE)),
                            cliff.difficulty, Pillar::Side::lower);
    }
    const auto saucer =
        picture.add<Spaceship>({.at = {SAUCER.x, std::max(SAUCER_HIGHEST, SAUCER.y * strip.height)},
                                .scale = SAUCER_SCALE,
                                .rotation = SAUCER_TILT});
    saucer->lift();
}

void GrowVelko::onUpdateScore(const LevelResult& /*pass*/) {
    award(CORRECT_SCORE);
}

// After ten passes the flight runs on into the next level; a crash is the flow's.
void GrowVelko::onLevelComplete(const LevelResult& level) {
    if (level.result != SUCCESS) return Activity::onLevelComplete(level);
    playSound(SOUND_CORRECT);
    award(SUCCESS_SCORE);
    raiseLevel();
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<GrowVelko>(std::move(gameData), host);
}

}  // namespace velko::growvelko
