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
        .backdrop = {.gradient = Corners::all({BG_COLOR})},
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

void FoodTruck::arrangeTitle(Node& picture) {
    std::vector<std::string> kinds = splitTrimmed(dataXML().text("candidates"));
    rng().shuffle(kinds);
    const std::vector<Texture> foods = textures(kinds.front() + "_");
    const Rect area = titleArea();
    const double side = std::trunc(area.width / foods.size());
    for (std::size_t i = 0; i < foods.size(); ++i) {
        const auto food = picture.add<Image>(
            {.at = {area.x + i * side + side / 2, area.center().y}, .anchor = CENTER}, foods[i]);
        food->setScale(std::min(side, area.height) / food->texture().width());
    }
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<FoodTruck>(std::move(gameData), host);
}

}  // namespace velko::foodtruck
