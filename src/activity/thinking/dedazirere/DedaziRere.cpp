#include "Game.h"
#include "app/view/base/BaseActivity.h"

namespace velko::dedazirere {
namespace {

constexpr int TIME_LIMIT = 120;
constexpr int SUCCESS_SCORE = 50;
constexpr int FAIL_SCORE = -10;
constexpr int WRONG_SCORE = 1;
constexpr Color BG_COLOR = 0x767812;

}  // namespace

/// "Rovu Zizidi": race a black beetle through a maze to the food, a step a press; every few levels the maze
/// grows, and in between it turns; two minutes.
class DedaziRere : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the race on a small maze, lets the player win one, and sends them off.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup DedaziRere::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::center, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .pauses = {.prepareAfter = 1s, .initAfter = 2s},
                 .levelShown = LevelShown::withTick,
                 .onSuccess = {.points = SUCCESS_SCORE, .sound = SOUND_SUCCESS},
                 .onFail = {.points = FAIL_SCORE, .sound = SOUND_WRONG},
                 .retry = Retry{}},
        .scoring = {.wrong = WRONG_SCORE, .label = BonusLabel::fresh, .playsSounds = false},
    };
}

std::vector<Scene> DedaziRere::scenes(Tutorial& tutorial) {
    return {
        {.enter = [&tutorial] { tutorial.demo().prepare(1); }},
        {.enter = tutorial.start(), .touchable = true, .until = Gate::success, .onFail = tutorial.deal(1)},
        {.until = Gate::playButton}};
}

void DedaziRere::arrangeTitle(Node& picture) {
    const double y = std::floor(scaledHeight() / 4.0);
    // The play's fallen leaves, scenery that runs on off the top of a short screen.
    picture.add<Image>({.at = {0, y}, .anchor = BOTTOM_LEFT}, "title_litter");
    picture.add<Image>({.at = {640, y}, .anchor = BOTTOM_CENTER}, "food");
    const auto red = picture.add<Avatar>(0xFF0000);
    red->face(Direction::right);
    red->setPosition({320, y - red->height() / 2});
    const auto black = picture.add<Avatar>(0x000000);
    black->face(Direction::left);
    black->setPosition({960, y - black->height() / 2});
    picture.setTouchable(false);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<DedaziRere>(std::move(gameData), host);
}

}  // namespace velko::dedazirere
