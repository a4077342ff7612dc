#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::bunnyhop2 {
namespace {

constexpr int NO_TRIALS = 3;
constexpr int TIME_LIMIT = 40;
constexpr int CORRECT_SCORE = 10;
constexpr int TIME_BONUS = 3;
constexpr Seconds RESUME_DELAY = 1s;
constexpr Color TOP_COLOR = 0x90CAF9;
constexpr Color BOTTOM_COLOR = 0xE3F2FD;
constexpr Color BG_COLOR = 0x95D0F2;
// The title's sky at 1280x720, which the islands and their items fill.
constexpr double SHORT_SKY = 180;

}  // namespace

/// "Froggy Hop": climb floating islands by touching the side of the next one, clear of pumpkins. A fall or
/// the clock ends a trial, and the next goes on from the same row.
class BunnyHop2 : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Leads the frog to the left, to the right, onto the food and past the pumpkin.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void initGame() override;
    void onUpdateScore(const LevelResult& hop) override;
    // A fall costs a trial, and the climb goes on from the same row, with a full clock.
    void onLevelComplete(const LevelResult& /*fall*/) override { endTrial(); }
    void onTimeOut() override;

    void endTrial();
};

Setup BunnyHop2::setup() {
    return {
        .backdrop = {.gradient = Corners::vertical({TOP_COLOR}, {BOTTOM_COLOR})},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::trial, .showsLimit = true}},
        .flow = {.timeLimit = TIME_LIMIT, .trials = NO_TRIALS, .levelShown = LevelShown::atOnce},
        .scoring = {.label = BonusLabel::fresh},
        .tutorial = {.fade = 0.5s},
    };
}

namespace {

/// Waits for a touch on that side, and refuses the other.
Scene tryHop(Tutorial<Game>& tutorial, Side wanted) {
    const auto judge = [&tutorial, wanted](Side side) {
        if (side != wanted) return playSound(SOUND_WRONG);
        tutorial.demo().hop(side);
        tutorial.signal();
    };
    return {
        .enter = [&tutorial, judge] { tutorial.sceneScope().listen(tutorial.demo(), SELECT_BUTTON, judge); },
        .touchable = true,
        .until = Gate::signal,
        .then = Then::nextScene};
}

}  // namespace

std::vector<Scene> BunnyHop2::scenes(Tutorial& tutorial) {
    const Scene explain;
    return {
        {.enter = tutorial.start()},
        tryHop(tutorial, Side::left),
        explain,
        tryHop(tutorial, Side::right),
        explain,
        tryHop(tutorial, Side::left),
        tryHop(tutorial, Side::right),
        tutorial.fadeToPlayButton(),
    };
}

// Three islands float at a quarter, a half and three quarters of the width, on the band's edge, in the play's
// sky: its gradient, a bank of billows rising from the band and large clouds at both ends.
void BunnyHop2::arrangeTitle(Node& picture) {
    const Rect strip = titleQuarter();
    picture.add<Quad>({.touchable = false}, strip.size(), Corners::vertical({TOP_COLOR}, {BOTTOM_COLOR}));
    const auto billows = picture.add<Image>(
        {.at = strip.at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT, .touchable = false}, "billows");
    billows->setScale(strip.width / billows->width(), 0.75 * strip.height / billows->height());
    constexpr double CLOUD_WIDTH = 250;
    const auto addCloud = [&](std::string_view name, Point at) {
        const auto cloud = picture.add<Image>({.at = at, .anchor = CENTER, .touchable = false}, name);
        cloud->setScale(CLOUD_WIDTH / cloud->width());
    };
    const auto addHigh = [&](std::string_view name, Point at, double width) {
        const auto piece = picture.add<Image>({.at = at, .anchor = CENTER, .touchable = false}, name);
        piece->setScale(width / piece->width());
    };
    // The taller sky keeps room above the islands' items: the sun, the rainbow and the castle of the play's
    // clouds, and a flight of birds. The short one sets them smaller in the gaps between the items, the sun
    // at the right end and a balloon at the left, clear of the back control.
    if (strip.height > SHORT_SKY) {
        const auto sun = picture.add<Image>(
            {.at = {990, 0.27 * strip.height}, .anchor = CENTER, .touchable = false}, "sun");
        sun->setScale(0.5 * strip.height / sun->height());
        addHigh("cloud_1", {470, 0.3 * strip.height}, 320);
        addHigh("cloud_3", {805, 0.29 * strip.height}, 330);
        addHigh("birds", {620, 0.1 * strip.height}, 90);
    } else {
        addHigh("sun", {1188, 0.3 * strip.height}, 104);
        addHigh("cloud_1", {480, 0.38 * strip.height}, 240);
        addHigh("cloud_3", {812, 0.37 * strip.height}, 240);
        addHigh("birds", {1010, 0.12 * strip.height}, 80);
        addHigh("title_balloon", {120, 0.3 * strip.height}, 52);
    }
    addCloud("cloud_2", {170, 0.5 * strip.height});
    addCloud("cloud_4", {1110, 0.42 * strip.height});
    const auto addIsland = [&](double across) {
        const auto island = picture.add<Island>({.at = strip.at({across, 1})});
        island->moveBy({0, -island->height() / 2});
        return island;
    };
    addIsland(0.25)->hold(PUMPKIN);
    addIsland(0.5)->add<Froggy>({.at = {0, Froggy::OFFSET_Y}});
    addIsland(0.75)->hold(FOODS.front());
}

void BunnyHop2::initGame() {
    Activity::initGame();
    listen(game(), FOOD_EATEN, [this] { addTime(TIME_BONUS); });
}

void BunnyHop2::onUpdateScore(const LevelResult& /*hop*/) {
    award(CORRECT_SCORE);
}

void BunnyHop2::onTimeOut() {
    playSound(SOUND_FAIL);
    endTrial();
}

void BunnyHop2::endTrial() {
    game().suspend();
    if (!loseTrial()) return;
    startCountdown();
    boardScope().after(RESUME_DELAY, [this] { game().resume(); });
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<BunnyHop2>(std::move(gameData), host);
}

}  // namespace velko::bunnyhop2
