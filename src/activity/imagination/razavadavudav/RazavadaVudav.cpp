#include "Game.h"
#include "activity/common/Areas.h"
#include "activity/common/LevelComplete.h"
#include "app/view/base/BaseActivity.h"

namespace velko::razavadavudav {
namespace {

constexpr int NO_LEVELS = 3;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = 5;
constexpr Color BG_COLOR = 0x008000;
constexpr double TITLE_CAR_STEP = 128;
/// The title's cars are drawn larger than on the board, with room left between them in their step.
constexpr double TITLE_CAR_SCALE = 1.4;
constexpr std::array<Color, 6> TITLE_CAR_COLORS{0xFFF100, 0xF284AB, 0x52CC00, 0x00FFFF, 0xE6E6E6, 0x8C54A1};

/// The level's screen comes as soon as the game reports the level, which it does a second after the last car.
LevelOut levelOut() {
    LevelOut screen = levelCompleteScreen();
    screen.delay = 0s;
    return screen;
}

}  // namespace

/// "Vizoz Eduvir": set the switches of a railroad so that every car from the school reaches the house of its
/// own colour, over three levels of more and faster cars.
class RazavadaVudav : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the demo's cars run until the first has arrived, and then stops them.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    /// A car at its own house is worth ten points a level, one at another costs five.
    void onUpdateScore(const LevelResult& step) override;
};

Setup RazavadaVudav::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.center = DashBox{.label = Label::level, .showsLimit = true}},
        .flow = {.levels = NO_LEVELS,
                 .levelOut = levelOut(),
                 .levelShown = LevelShown::atOnce,
                 .onSuccess = {},
                 .finish = {.stopsSounds = true}},
        .scoring = {.label = BonusLabel::fresh, .playsSounds = false},
    };
}

std::vector<Scene> RazavadaVudav::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(1),
             .touchable = true,
             .until = Gate::anyStep,
             .onPass = [&tutorial] { tutorial.demo().setTouchable(true); }},
            {.enter = [&tutorial] { tutorial.demo().stop(); }, .until = Gate::playButton}};
}

// The school and its cars on the lane out of it, over the park's grass, with the park's trees between the
// cars and its fountain and benches beyond the last.
void RazavadaVudav::arrangeTitle(Node& picture) {
    constexpr std::array TREES{"stuff_tree1", "stuff_tree2", "stuff_tree4", "stuff_tree3", "stuff_tree1"};
    constexpr double TREE_SCALE = 1.25;
    const double line = titleArea().bottom();
    picture.add<Image>({.touchable = false}, "isotile_earth")->tile(titleQuarter().size());
    const auto road =
        picture.add<Image>({.at = {0, line}, .anchor = BOTTOM_LEFT, .touchable = false}, "title_road");
    const double roadside = line - road->height();
    const auto school = picture.add<StationView>(Station{.cell = {}}, WHITE);
    school->setPosition({0, line - school->height()});
    school->setTouchable(false);
    // Where the strip is tall, a grove stands behind the trees along the lane.
    constexpr double GROVE_ROOM = 60;
    const double treeTops = roadside + 12 - TREE_SCALE * texture(TREES[0]).height();
    if (treeTops > GROVE_ROOM) {
        for (std::size_t i = 0; i + 1 < TREES.size(); ++i) {
            picture.add<Image>({.at = {1.5 * school->width() + TITLE_CAR_STEP * (static_cast<double>(i) + 1),
                                       treeTops + GROVE_ROOM / 2},
                                .anchor = BOTTOM_CENTER,
                                .touchable = false},
                               TREES[TREES.size() - 1 - i]);
        }
    }
    for (std::size_t i = 0; i < TREES.size(); ++i) {
        picture.add<Image>(
            {.at = {1.5 * school->width() + TITLE_CAR_STEP * (static_cast<double>(i) + 0.5), roadside + 12},
             .anchor = BOTTOM_CENTER,
             .scale = TREE_SCALE,
             .touchable = false},
            TREES[i]);
    }
    const double beyond = 1.5 * school->width() + TITLE_CAR_STEP * (TITLE_CAR_COLORS.size() - 0.5);
    picture.add<Image>({.at = {(beyond + stageRect().width) / 2, roadside + 16},
                        .anchor = BOTTOM_CENTER,
                        .scale = TREE_SCALE,
                        .touchable = false},
                       "stuff_fountain");
    for (std::size_t i = 0; i < TITLE_CAR_COLORS.size(); ++i) {
        const auto car = picture.add<Train>(Car{}, TITLE_CAR_COLORS[i]);
        car->setScale(TITLE_CAR_SCALE);
        car->setPosition({1.5 * school->width() + TITLE_CAR_STEP * i, line - car->height() / 2});
        car->setTouchable(false);
    }
}

void RazavadaVudav::onUpdateScore(const LevelResult& step) {
    award(step.result == SUCCESS ? CORRECT_SCORE * level() : -WRONG_SCORE);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<RazavadaVudav>(std::move(gameData), host);
}

}  // namespace velko::razavadavudav
