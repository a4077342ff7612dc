#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::fruitparty {
namespace {

constexpr int TIME_LIMIT = 120;
constexpr int SUCCESS_SCORE = 10;  // times the level
constexpr int FAIL_SCORE = -5;
constexpr Color BG_COLOR = 0x032608;

}  // namespace

/// "Fruit Party": remember where the fruits lay and collect whole sets of them for a hungry animal, for two
/// minutes.
class FruitParty : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    std::vector<Scene> scenes(Tutorial& tutorial) override { return matchScenes(tutorial); }
    void arrangeTitle(Node& picture) override;
    void newLevel() override;
    /// A set is worth more on every level.
    void onUpdateScore(const LevelResult& step) override;
};

Setup FruitParty::setup() {
    return {
        .backdrop = {.texture = "meadow_bg", .fit = Fit::bottom},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT, .levelShown = LevelShown::withBoard},
        .tutorial = MATCH_TUTORIAL,
    };
}

void FruitParty::arrangeTitle(Node& picture) {
    const Rect area = titleQuarter();
    picture.add<Image>({.at = area.at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, "buffet");
    // Each fruit stands on the band's edge at the left end of its share of the whole width.
    const std::vector<Texture> fruits = textures("fruit_");
    for (std::size_t i = 0; i < fruits.size(); ++i) {
        const double x = i * std::trunc(area.width / fruits.size());
        picture.add<Image>({.at = {x, area.bottom()}, .anchor = BOTTOM_LEFT}, fruits[i]);
    }
}

void FruitParty::newLevel() {
    game().prepare(1);
    Activity::newLevel();
}

void FruitParty::onUpdateScore(const LevelResult& step) {
    Activity::onUpdateScore({step.result, step.result == SUCCESS ? SUCCESS_SCORE * level() : FAIL_SCORE});
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<FruitParty>(std::move(gameData), host);
}

}  // namespace velko::fruitparty
