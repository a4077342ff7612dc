#include "Game.h"
#include "app/view/base/BaseActivity.h"
#include "engine/display/Image.h"

namespace velko::rocketlauncher {
namespace {

constexpr int TIME_LIMIT = 180;
constexpr int CORRECT_SCORE = 5;
constexpr int SUCCESS_SCORE = 50;
constexpr int FAIL_SCORE = -20;
constexpr Color BG_COLOR = 0x006AB4;
constexpr double TITLE_START_X = 55;
constexpr double TITLE_GAP_X = 195;
constexpr double TITLE_FEET_Y = 82;

}  // namespace

/// "Space War": thirteen rockets stand between the player's planet and the computer's; each side fires one to
/// three in its turn, and whoever fires the last wins the battle. Battles follow each other for three
/// minutes.
class RocketLauncher : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the battlefield, has the player win one battle, and sends them off.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    /// Won or lost, the next battle follows.
    void onLevelComplete(const LevelResult& level) override;
};

Setup RocketLauncher::setup() {
    return {
        .backdrop = {.fit = Fit::bottom, .veil = std::nullopt},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT, .levelShown = LevelShown::withBoard},
        // Every rocket the player fires counts as it leaves.
        .scoring = {.correct = CORRECT_SCORE, .playsSounds = false},
        .tutorial = {.fitsDemo = true},
    };
}

void RocketLauncher::onLevelComplete(const LevelResult& level) {
    const bool won = level.result == SUCCESS;
    playSound(won ? SOUND_SUCCESS : SOUND_FAIL);
    award(won ? SUCCESS_SCORE : FAIL_SCORE);
    advanceLevel();
}

std::vector<Scene> RocketLauncher::scenes(Tutorial& tutorial) {
    return {
        {.enter = [&tutorial] { tutorial.demo().prepare(1); }},
        {.enter = tutorial.start(), .touchable = true, .until = Gate::success, .onFail = tutorial.deal(1)},
        {.until = Gate::playButton}};
}

void RocketLauncher::arrangeTitle(Node& picture) {
    std::vector<Texture> rockets = textures("rocket_");
    rng().shuffle(rockets);
    const double feet = std::floor(scaledHeight() / 4.0) + TITLE_FEET_Y;
    for (int i = 0; i < Game::NUM_ROW1 && !rockets.empty(); ++i) {
        picture.add<Image>({.at = {TITLE_START_X + TITLE_GAP_X * i, feet}, .anchor = BOTTOM_CENTER},
                           rockets[i % rockets.size()]);
    }
    picture.setTouchable(false);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<RocketLauncher>(std::move(gameData), host);
}

}  // namespace velko::rocketlauncher
