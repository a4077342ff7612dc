#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::rovaridad2 {
namespace {

constexpr int TIME_LIMIT = 180;
constexpr Color BG_COLOR = 0xBBDEFB;
/// The tutorial lets the player clear this often.
constexpr int PRACTICE_CLEARINGS = 5;
constexpr double DEMO_SCALE = 0.9;
constexpr double DEMO_X = 63;
constexpr Seconds FADE_TIME = 0.5s;

}  // namespace

/// "Dovuz Ivave": push a cookie toward a neighbour to line up three or more of a kind, for three minutes, ten
/// points for every cookie that clears.
class Rovaridad2 : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup Rovaridad2::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled},
        .paper = {BG_COLOR},
        .flow = {.timeLimit = TIME_LIMIT, .levelShown = LevelShown::atOnce},
        .scoring = {.label = BonusLabel::fresh, .playsSounds = false},
        .tutorial = {.fade = FADE_TIME},
    };
}

// The second scene goes on by itself after the fifth clearing, while its cascade runs on.
std::vector<Scene> Rovaridad2::scenes(Tutorial& tutorial) {
    return {{.enter = tutorial.deal()},
            {.enter = tutorial.deal(),
             .touchable = true,
             .until = Gate::rightStep,
             .times = PRACTICE_CLEARINGS,
             .then = Then::nextScene},
            {},
            {.until = Gate::playButton}};
}

void Rovaridad2::arrangeDemo(Tutorial& tutorial) {
    tutorial.demo().place({.at = {DEMO_X, 0.1 * scaledHeight()}, .scale = DEMO_SCALE});
}

// Fresh sweets laid out in the hollows of a baking tray, a hollow to each, as on the board of play.
void Rovaridad2::arrangeTitle(Node& picture) {
    arrangeTiles(picture, TILE_SIZE, cookies().pictures, "grid_tile");
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<Rovaridad2>(std::move(gameData), host);
}

}  // namespace velko::rovaridad2
