#include "Game.h"
#include "app/view/base/BaseActivity.h"

namespace velko::myshadow {
namespace {

constexpr int TIME_LIMIT = 120;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = 5;
constexpr int SUCCESS_SCORE = 20;
constexpr Color BG_COLOR = 0xB47916;

}  // namespace

/// "Ri Vavevo": the figures on a stage have lost their shadows; drag the right silhouette out of a pinwheel
/// onto each, level after level, for two minutes.
class MyShadow : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the empty stage, then lets the player give one figure its shadow.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void newLevel() override;
};

Setup MyShadow::setup() {
    return {
        .backdrop = {.texture = "bg"},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levelShown = LevelShown::withTick,
                 .onSuccess = {.points = SUCCESS_SCORE}},
        .scoring = {.correct = CORRECT_SCORE, .wrong = WRONG_SCORE},
    };
}

std::vector<Scene> MyShadow::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(1), .touchable = true, .until = Gate::success},
            {.until = Gate::playButton}};
}

// The demo plays in the theatre of the play.
void MyShadow::arrangeDemo(Tutorial& tutorial) {
    Game& demo = tutorial.demo();
    demo.addChildAt(makeBackdrop(setup().backdrop), 0);
    demo.prepare(1);
}

// Figures beside their coloured silhouettes, standing along the top of the title.
void MyShadow::arrangeTitle(Node& picture) {
    constexpr double SCALE = 0.55;
    constexpr std::array<const char*, 4> PICTURES{"toy_teddy", "car_racing", "flower_sunflower",
                                                  "insect_butterfly"};
    const double feet = std::floor(scaledHeight() / 4.0) - 8;
    for (std::size_t i = 0; i < PICTURES.size(); ++i) {
        const double x = 110 + 305.0 * static_cast<double>(i);
        picture.add<Item>({.at = {x, feet}, .scale = SCALE}, PICTURES[i], false);
        const auto shadow =
            picture.add<Item>({.at = {x + 140, feet}, .scale = SCALE, .rotation = 0.3}, PICTURES[i], true);
        shadow->setShadowColor(Game::TINT_COLORS[i]);
    }
}

void MyShadow::newLevel() {
    playSound(SOUND_SHUFFLE);
    Activity::newLevel();
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<MyShadow>(std::move(gameData), host);
}

}  // namespace velko::myshadow
