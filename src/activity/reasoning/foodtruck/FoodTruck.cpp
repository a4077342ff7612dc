#include "Game.h"
#include "activity/common/Areas.h"
#include "app/util/Strings.h"
#include "app/view/base/BaseActivity.h"
#include "engine/assets/AssetManager.h"

namespace velko::foodtruck {
namespace {

constexpr int NO_LEVELS = 3;
constexpr int TIME_LIMIT = 180;
constexpr Color BG_COLOR = 0x730B11;
/// The plain ground of the play: a square of the game's colour tinted with that colour again.
constexpr Color GROUND = 0x340001;
constexpr int SUCCESS_SCORE = 50;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = -2;
constexpr double DEMO_SCALE = 0.9;
constexpr double DEMO_X = 63;
constexpr double DEMO_TOP = 0.1;  // of the screen's height

}  // namespace

/// "Vedu Dozid": customers show only an enlarged detail of the food they want, and the player finds it
/// among eight on the menu, five right serves a level, for three levels in three minutes.
class FoodTruck : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup FoodTruck::setup() {
    return {
        .backdrop = {.gradient = Corners::all({GROUND})},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = NO_LEVELS,
                 .levelShown = LevelShown::withTick,
                 .onSuccess = {.points = SUCCESS_SCORE, .sound = SOUND_SUCCESS},
                 .finish = {.timeBonus =
                                TimeBonus{
                                    .pointsAfter = 0s, .labelAfter = 1s, .clock = ClockAfterBonus::emptied},
                            .curtainAfter = 2s,
                            .haltsGame = true},
                 .startSound = SOUND_SHUFFLE},
        .scoring = {.correct = CORRECT_SCORE, .wrong = -WRONG_SCORE},
    };
}

/// Shows the empty truck, lets the player fill one money box, and sends them off.
std::vector<Scene> FoodTruck::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::success, .then = Then::nextScene},
            {},
            {.until = Gate::playButton}};
}

void FoodTruck::arrangeDemo(Tutorial& tutorial) {
    Game& demo = tutorial.demo();
    demo.prepare(1);
    demo.setScale(DEMO_SCALE);
    demo.setPosition({DEMO_X, std::round(DEMO_TOP * scaledHeight())});
}

// The foods stand side by side on the truck's counter, under its awning, with the beach beyond.
void FoodTruck::arrangeTitle(Node& picture) {
    // The beach at the play's scale, its sea from this share of the quarter down; the awning and the counter
    // top in shares of the quarter's height, and the counter's top below the foods' middle, in shares of a
    // food.
    constexpr double BEACH_SCALE = 2;
    constexpr double SEA_TOP = 470;
    constexpr double SEA_SHOWN = 0.34;
    // The awning at this scale hangs one scallop over each food; its paint runs on above the screen's top.
    constexpr double AWNING_SCALE = 0.45;
    constexpr double AWNING_TOP = -24;
    constexpr double COUNTER_TOP = 40;
    constexpr double COUNTER = 0.14;
    constexpr double COUNTER_DOWN = 0.28;
    std::vector<std::string> kinds = splitTrimmed(dataXML().text("candidates"));
    rng().shuffle(kinds);
    const std::vector<Texture> foods = textures(kinds.front() + "_");
    const Rect quarter = titleQuarter();
    const Rect area = titleArea();
    const double side = std::trunc(area.width / foods.size());
    const double size = std::min(side, area.height);

    const auto truck = picture.add<Node>();
    truck->setClipRect(quarter);
    truck->add<Image>({.at = {0, SEA_SHOWN * quarter.height - SEA_TOP}, .scale = BEACH_SCALE}, "beach");
    const double counterScale = COUNTER * quarter.height / COUNTER_TOP;
    const auto desk =
        truck->add<Image>({.at = {0, area.center().y + COUNTER_DOWN * size}, .scale = counterScale}, "desk");
    desk->tile({quarter.width / counterScale, desk->texture().height()});
    const auto roof = truck->add<Image>({.at = {0, AWNING_TOP}, .scale = AWNING_SCALE}, "roof");
    roof->tile({quarter.width / AWNING_SCALE, roof->texture().height()});
    for (const double x : {0.0, 1.0}) {
        const auto pillar = truck->add<Image>({.scale = AWNING_SCALE}, "pillar");
        pillar->tile({pillar->texture().width(), quarter.height / AWNING_SCALE});
        pillar->setX(x * (quarter.width - pillar->texture().width() * AWNING_SCALE));
    }

    for (std::size_t i = 0; i < foods.size(); ++i) {
        const auto food = picture.add<Image>(
            {.at = {area.x + i * side + side / 2, area.center().y}, .anchor = CENTER}, foods[i]);
        food->setScale(size / food->texture().width());
    }
    picture.setTouchable(false);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<FoodTruck>(std::move(gameData), host);
}

}  // namespace velko::foodtruck
