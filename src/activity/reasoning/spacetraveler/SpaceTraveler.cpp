#include "Game.h"
#include "app/view/base/BaseActivity.h"

namespace velko::spacetraveler {
namespace {

constexpr int NO_TRIALS = 3;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = 10;
constexpr Color BG_COLOR = 0x003643;
constexpr int FLIGHTS_TO_LEARN = 3;
constexpr double DEMO_SCALE = 0.75;
constexpr int TITLE_LEVEL = 12;

}  // namespace

/// "Vavaz Eridivov": a spaceship hops from planet to planet through the rings of comets that circle each,
/// launched by a touch at the right moment, until it has hit a comet three times.
class SpaceTraveler : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the ship, lets the player reach three planets, and sends them off.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup SpaceTraveler::setup() {
    return {
        .backdrop = {.texture = "STARS1", .fit = Fit::stretched, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::trial, .showsLimit = true},
                      .center = DashBox{Label::level}},
        .flow = {.trials = NO_TRIALS,
                 .pauses = {.prepareAfter = 0s, .initAfter = 0s},
                 .levelShown = LevelShown::atOnce,
                 .onSuccess = {},
                 .retry = Retry{.costsTrial = true},
                 .startSound = SOUND_SHUFFLE},
        .scoring = {.correct = CORRECT_SCORE, .wrong = WRONG_SCORE, .playsSounds = false},
    };
}

std::vector<Scene> SpaceTraveler::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(),
             .touchable = true,
             .until = Gate::success,
             .times = FLIGHTS_TO_LEARN,
             .onFail = tutorial.deal(1)},
            {.until = Gate::playButton}};
}

void SpaceTraveler::arrangeDemo(Tutorial& tutorial) {
    Game& demo = tutorial.demo();
    const Size screen{stageRect().width, static_cast<double>(scaledHeight())};
    demo.place({.at = {std::floor(screen.width * (1 - DEMO_SCALE) / 2),
                       std::floor(screen.height * (1 - DEMO_SCALE) / 2)},
                .scale = DEMO_SCALE});
    demo.prepare(1);
}

void SpaceTraveler::arrangeTitle(Node& picture) {
    const double band = std::floor(scaledHeight() / 4.0);
    const auto stars = picture.add<Image>("stars");
    stars->setSize({stageRect().width, band});
    const auto planet = picture.add<Planet>({.at = {760, band / 2}, .scale = band / 640}, TITLE_LEVEL);
    planet->buildRings();
    picture.add<SpaceShip>({.at = {420, band / 2 + 20}, .scale = 0.8, .rotation = -0.2});
    picture.setTouchable(false);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<SpaceTraveler>(std::move(gameData), host);
}

}  // namespace velko::spacetraveler
