#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::twinklestar {
namespace {

constexpr int INIT_TIME = 120;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = 5;
constexpr Seconds SLIDE_TIME = 0.5s;
constexpr Seconds FIRST_DEAL_AFTER = 1s;
constexpr double DEMO_SCALE = 0.75;

}  // namespace

/// "Zorazer Avaru": stars settle on the night sky, and every kind but one comes twice or more. Tap the star
/// that has no twin, deal after deal, for two minutes.
class TwinkleStar : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows a sky, lets the player find a single star on it by its pattern, and then on a sky where colour
    /// tells too.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void initGame() override;
    void newLevel() override;
};

Setup TwinkleStar::setup() {
    return {
        .backdrop = {.texture = "stars", .fit = Fit::tiled},
        .paper = {.texture = "stars"},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = INIT_TIME,
                 .pauses = {.prepareAfter = 1s, .initAfter = 3s},
                 .levelShown = LevelShown::atOnce,
                 .onSuccess = {.points = CORRECT_SCORE},
                 .onFail = {.points = -WRONG_SCORE},
                 .retry = Retry{}},
        // Round the shrunk sky of the lesson, a moon and a rocket hang where no star flies.
        .tutorial = {.scenery = scaledHeight() < TALL_HEIGHT ? "tutorial_sky_short" : "tutorial_sky_tall"},
    };
}

std::vector<Scene> TwinkleStar::scenes(Tutorial& tutorial) {
    // A wrong star brings a fresh sky of the same level a second after the old one has begun to fly out.
    const auto again = [&tutorial](int level) {
        return [&tutorial, level] {
            tutorial.demo().prepare(level);
            tutorial.sceneScope().after(1s, tutorial.start(level));
        };
    };
    const auto fadeInPlayOnSuccess = [&tutorial] {
        Button& play = tutorial.playButton();
        play.setVisible(false);
        tutorial.sceneScope().listen(tutorial.demo(), LEVEL_COMPLETE,
                                     [&tutorial, &play](const LevelResult& level) {
                                         if (level.result != SUCCESS) return;
                                         tutorial.demo().setTouchable(false);
                                         play.setVisible(true);
                                         tutorial.sceneScope().tween(play, 1s).from(ALPHA, 0);
                                     });
        tutorial.start(3)();
    };
    return {
        {.enter = tutorial.start(1)},
        {.touchable = true,
         .until = Gate::success,
         .onFail = again(1),
         .leave = [&tutorial] { tutorial.demo().prepare(1); }},
        {.enter = fadeInPlayOnSuccess, .touchable = true, .until = Gate::playButton, .onFail = again(3)},
    };
}

void TwinkleStar::arrangeDemo(Tutorial& tutorial) {
    Game& demo = tutorial.demo();
    demo.place({.at = {stageRect().width * (1 - DEMO_SCALE) / 2, scaledHeight() * (1 - DEMO_SCALE) / 2},
                .scale = DEMO_SCALE});
    demo.prepare(1);
}

// A zigzag row of every pattern over the night sky. What hangs in the sky around the row is drawn for a tall
// screen and for a short one, where the row stands nearer the top: the one that has room shows, whole.
void TwinkleStar::arrangeTitle(Node& picture) {
    const Rect quarter = titleQuarter();
    picture.add<Image>({.at = quarter.at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT, .touchable = false},
                       "title_sky");
    const bool high = texture("title_sky_high").size().height <= quarter.height;
    picture.add<Image>({.at = quarter.at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT, .touchable = false},
                       high ? "title_sky_high" : "title_sky_low");
    const auto band = picture.add<Image>({.at = quarter.at(BOTTOM_LEFT), .touchable = false}, "title_band");
    band->setHeight(quarter.height);
    band->setWidth(quarter.width);
    // A zigzag row of every pattern, one a cell: the even ones stand on the band, the odd ones behind it.
    const std::vector<Texture>& patterns = sharedByActivity<Patterns>().textures;
    const double line = std::floor(scaledHeight() / 4.0);
    for (int i = 0; i < std::ssize(patterns); ++i) {
        const double half = Star::TILE_SIZE / 2;
        const Point at{Star::TILE_SIZE * (i + 1), line + (i % 2 == 0 ? -half : half)};
        Star& star = *picture.add<Star>({.at = at, .touchable = false});
        star.paint(patterns[i], COLORS.at(i % COLORS.size()));
    }
}

void TwinkleStar::initGame() {
    game().prepare(1);
    game().setY(-scaledHeight());
}

// The sky slides down into view, and its first stars come a second after the play has started.
void TwinkleStar::newLevel() {
    tween(game(), SLIDE_TIME).to(Y, 0);
    startCountdown();
    nextBoard({.prepareAfter = std::nullopt, .initAfter = FIRST_DEAL_AFTER});
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<TwinkleStar>(std::move(gameData), host);
}

}  // namespace velko::twinklestar
