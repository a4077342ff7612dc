#include "Game.h"
#include "app/view/base/BaseActivity.h"

namespace velko::brokencalculator {
namespace {

constexpr int TIME_LIMIT = 120;
constexpr Color BG_COLOR = 0x005880;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = 1;
constexpr int DEMO_HITS = 5;
constexpr double DEMO_SCALE = 0.75;
constexpr std::array TITLE_BOMBS{47, 63, 29, 7, 52};

}  // namespace

/// "Div Izir": bombs sink towards the ground, and each goes up when a sum typed on a calculator with only
/// seven working keys equals its number; level after level, for two minutes.
class BrokenCalculator : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the bombs, lets the player blow up five of them, and sends them off.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup BrokenCalculator::setup() {
    return {
        .backdrop = {.texture = "stars", .fit = Fit::stretched},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .pauses = {.prepareAfter = 0s, .initAfter = 1s},
                 .levelShown = LevelShown::atOnce,
                 .onSuccess = {}},
        .scoring = {.correct = CORRECT_SCORE, .wrong = WRONG_SCORE},
    };
}

std::vector<Scene> BrokenCalculator::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::rightStep, .times = DEMO_HITS},
            {.until = Gate::playButton}};
}

void BrokenCalculator::arrangeDemo(Tutorial& tutorial) {
    Game& demo = tutorial.demo();
    const Size stage{stageRect().width, static_cast<double>(scaledHeight())};
    demo.place({.at = {stage.width * (1 - DEMO_SCALE) / 2, stage.height * (1 - DEMO_SCALE) / 2},
                .scale = DEMO_SCALE});
    demo.prepare(1);
}

void BrokenCalculator::arrangeTitle(Node& picture) {
    constexpr double CALCULATOR_SCALE = 0.3;
    constexpr double BOMB_SCALE = 0.55;
    const double middle = scaledHeight() / 8.0;
    const auto calculator = picture.add<Calculator>([](const std::string&) {});
    calculator->init({"key_clear", "key_run", "key_add", "digit_2", "digit_4", "digit_5", "digit_9"});
    calculator->setScale(CALCULATOR_SCALE);
    calculator->setPosition({860, std::floor(middle - calculator->height() / 2)});
    for (int i = 0; i < std::ssize(TITLE_BOMBS); ++i) {
        const auto bomb =
            picture.add<Bomb>({.at = {240 + 120.0 * i, middle + 52 - (i % 2) * 24}, .scale = BOMB_SCALE});
        bomb->init(TITLE_BOMBS[i]);
    }
    picture.setTouchable(false);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<BrokenCalculator>(std::move(gameData), host);
}

}  // namespace velko::brokencalculator
