#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"
#include "engine/display/Shape.h"

namespace velko::galaxypals {
namespace {

constexpr int NO_LEVELS = 5;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = 1;
constexpr Color BG_COLOR = 0x031E31;
constexpr double DEMO_SCALE = 0.75;
constexpr int PRACTICE_SHIPS = 5;
constexpr Color FRAME_COLOR = 0xAEBBD6;
constexpr double FRAME_WIDTH = 10;

}  // namespace

/// "Galaxy Pals": refuel sinking ships by firing at the one whose number makes the total with the cannon's.
class GalaxyPals : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player refuel five ships, in a window on the game.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

// A level is won in silence, and a ship that sinks ends the play.
Setup GalaxyPals::setup() {
    return {
        .backdrop = {.texture = "stars", .fit = Fit::tiled},
        .paper = {BG_COLOR},
        .dashboard = {.center = DashBox{.label = Label::level, .showsLimit = true}},
        .flow = {.levels = NO_LEVELS,
                 .trials = 1,
                 .pauses = {.prepareAfter = 0s, .initAfter = 1s},
                 .levelShown = LevelShown::atOnce,
                 .onSuccess = {},
                 .retry = Retry{.costsTrial = true}},
        .scoring = {.correct = CORRECT_SCORE, .wrong = WRONG_SCORE, .playsSounds = false},
        // The tutorial's window hangs in a night of blue worlds, moons and a comet, in its margins.
        .tutorial = {.scenery = scaledHeight() < TALL_HEIGHT ? "starfield" : "starfield_tall"},
    };
}

std::vector<Scene> GalaxyPals::scenes(Tutorial& tutorial) {
    return {{.until = Gate::messageShown},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::rightStep, .times = PRACTICE_SHIPS},
            {.until = Gate::playButton}};
}

// The demo is seen through a window on the night of the tutorial's paper, centred on the screen.
void GalaxyPals::arrangeDemo(Tutorial& tutorial) {
    Game& demo = tutorial.demo();
    const Size size = stageRect().size() * DEMO_SCALE;
    const Rect window{std::floor((stageRect().width - size.width) / 2),
                      std::floor((scaledHeight() - size.height) / 2), size.width, size.height};
    demo.place({.at = window.origin(), .scale = DEMO_SCALE});
    demo.setClipRect(stageRect());
    demo.prepare(1);
    // Its frame is four bars round the window, each a figure of its own, so that nothing covers the night
    // within it nor the ships, the ground and the fuel cell at its edges.
    constexpr double bar = FRAME_WIDTH;
    const Rect frame = window.inflated(bar);
    for (const Rect& side :
         {Rect{frame.x, frame.y, frame.width, bar}, Rect{frame.x, frame.bottom() - bar, frame.width, bar},
          Rect{frame.x, frame.y, bar, frame.height}, Rect{frame.right() - bar, frame.y, bar, frame.height}}) {
        tutorial.gameContainer()
            .add<Shape>({.touchable = false})
            ->fill(Path::rect(side, bar / 2), {.color = FRAME_COLOR});
    }
}

// A worked sum: 3 + 7 = 10.
void GalaxyPals::arrangeTitle(Node& picture) {
    const Rect area = titleQuarter();
    picture.add<Image>({.at = area.at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, "title_sky");
    const auto fuelCell = picture.add<FuelCell>(area.bottom());
    fuelCell->setValue(10);

    const auto cannon = picture.add<Cannon>();
    cannon->setPosition({3 * fuelCell->width() + cannon->width() / 2, area.bottom() - Cannon::ELEVATION});
    cannon->init({3});
    cannon->rotate(PI / 2);

    int colorNum = 0;
    for (const int value : {7, 8, 1}) {
        const auto ship = picture.add<SpaceShip>(value, colorNum++);
        ship->setPosition({area.right() - colorNum * ship->width(), area.bottom()});
    }
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<GalaxyPals>(std::move(gameData), host);
}

}  // namespace velko::galaxypals
