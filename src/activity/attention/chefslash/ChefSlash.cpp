#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"
#include "engine/display/Image.h"

namespace velko::chefslash {
namespace {

constexpr int WRONG_SCORE = 5;
constexpr Color BG_COLOR = 0x6369C7;

}  // namespace

/// "Chef Slash": cut ten foods into two, three or four pieces of equal size.
class ChefSlash : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player halve the first level's orange.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void onLevelComplete(const LevelResult& level) override;
};

Setup ChefSlash::setup() {
    return {
        .backdrop = {.texture = "ChefSlash_bg"},
        .paper = {BG_COLOR},
        .dashboard = {.center = DashBox{.label = Label::level, .showsLimit = true}},
        .flow = {.levels = NO_LEVELS, .levelShown = LevelShown::atOnce},
        .scoring = {.wrong = WRONG_SCORE, .playsSounds = false},
    };
}

std::vector<Scene> ChefSlash::scenes(Tutorial& /*tutorial*/) {
    return {{.touchable = true, .until = Gate::success}, {.until = Gate::playButton}};
}

void ChefSlash::arrangeDemo(Tutorial& tutorial) {
    tutorial.demo().prepare(1);
    const Point underFood = tutorial.demo().playGround().position();
    tutorial.gameContainer().add<Image>({.at = underFood, .anchor = CENTER}, "cutting_board")->sendToBack();
}

void ChefSlash::arrangeTitle(Node& picture) {
    for (const auto& [name, x] : {std::pair{"knife", 256}, {"food_pizza2", 640}, {"food_cheese2", 1024}}) {
        fitInTitle(*picture.add<Image>({.anchor = CENTER}, name), x);
    }
}

// Every food is a level, whatever its cut was worth; its points float up without a sign, and in silence.
void ChefSlash::onLevelComplete(const LevelResult& level) {
    const int points = level.score.value();
    showBonusScore(std::to_string(points));
    addScore(points);
    advanceLevel();
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<ChefSlash>(std::move(gameData), host);
}

}  // namespace velko::chefslash
