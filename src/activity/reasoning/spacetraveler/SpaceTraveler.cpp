#include <cmath>

#include "Game.h"
#include "activity/common/Areas.h"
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
    const Backdrop space{.texture = "STARS1", .fit = Fit::stretched, .tint = BG_COLOR};
    return {
        .backdrop = space,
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
        // The tutorial's demo flies in the night sky of its dark teal paper, with far stars in the margins.
        .tutorial = {.scenery = scaledHeight() < TALL_HEIGHT ? "tutorial_sky" : "tutorial_sky_tall"},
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

// The ship has left a small planet far at the left on a long trail and flies for the one in rings, the
// largest thing of the picture, with a space station beyond it filling the right.
void SpaceTraveler::arrangeTitle(Node& picture) {
    constexpr double MARGIN = 8;
    constexpr double RINGS_ACROSS = 2 * (256 + 32);  // the outer ring's radius and its largest comet
    constexpr double HOME_SHARE = 0.5;      // of the picture's height, for the planet the ship has left
    constexpr double STATION_SHARE = 0.92;  // and for the station beyond the rings
    constexpr double PLANET_ACROSS = 200;
    constexpr double SHIP_WIDTH = 120;
    const Rect quarter = titleQuarter();
    const Rect area = titleArea(MARGIN);
    const double middle = quarter.height / 2;
    picture.add<Image>({.at = quarter.at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, "title_space");
    picture.add<Image>("stars")->setSize(quarter.size());
    const double homeScale = HOME_SHARE * area.height / PLANET_ACROSS;
    const Point home{area.x + PLANET_ACROSS / 2 * homeScale, middle + area.height / 5};
    picture.add<Image>({.at = home, .anchor = CENTER, .scale = homeScale}, "title_home");
    const auto station = picture.add<Image>("title_station");
    const double stationScale = STATION_SHARE * area.height / station->height();
    station->place({.at = {area.right(), middle}, .anchor = CENTER_RIGHT, .scale = stationScale});
    const Point target{700, middle};
    const double ringsScale = area.height / RINGS_ACROSS;
    picture.add<Image>({.at = target, .anchor = CENTER, .scale = ringsScale}, "title_orbits");
    const auto planet = picture.add<Planet>({.at = target, .scale = ringsScale}, TITLE_LEVEL);
    planet->buildRings();
    // The ship is half way from its planet to the rings, on the line between them, its trail back to the
    // planet.
    const double shipScale = area.height / 190;
    const Point ship = home + (target - home) * 0.5;
    const double heading = std::atan2(target.y - home.y, target.x - home.x);
    const Point tail = ship - Point{std::cos(heading), std::sin(heading)} * (SHIP_WIDTH / 2 * shipScale);
    const double trailLength = std::hypot(tail.x - home.x, tail.y - home.y) - PLANET_ACROSS * 0.4 * homeScale;
    const auto trail =
        picture.add<Image>({.at = tail, .anchor = CENTER_RIGHT, .rotation = heading}, "title_trail");
    trail->setSize({trailLength, trail->height() * shipScale});
    picture.add<SpaceShip>({.at = ship, .scale = shipScale, .rotation = heading});
    picture.setTouchable(false);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<SpaceTraveler>(std::move(gameData), host);
}

}  // namespace velko::spacetraveler
