#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::findtwins {
namespace {

constexpr int TIME_LIMIT = 120;
constexpr int SUCCESS_SCORE = 10;
constexpr int FAIL_SCORE = -5;
constexpr Color BG_COLOR = 0x032608;

}  // namespace

/// "Vedi Voziz": remember where the cards lay and turn them up in pairs, on ever wider boards, for two
/// minutes.
class FindTwins : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    std::vector<Scene> scenes(Tutorial& tutorial) override { return matchScenes(tutorial); }
    void initGame() override;
    void arrangeTitle(Node& picture) override;
};

Setup FindTwins::setup() {
    return {
        .backdrop = {.texture = "wood6", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT, .levelShown = LevelShown::withBoard},
        .scoring = {.correct = SUCCESS_SCORE, .wrong = -FAIL_SCORE},
        // The night wood round the cards stands at the paper's sides and foot; its dark green is the sky.
        .tutorial = {.scenery = scaledHeight() < TALL_HEIGHT ? "tutorial_forest_short" : "tutorial_forest"},
    };
}

void FindTwins::initGame() {
    bgContainer().add<Image>({.at = stageRect().at(BOTTOM_CENTER), .anchor = BOTTOM_CENTER}, "scenery");
    game().prepare(1);
}

void FindTwins::arrangeTitle(Node& picture) {
    picture.setClipRect(Rect{0, 0, stageRect().width, scaledHeight() / 2});
    picture.add<Image>({.at = titleArea().center(), .anchor = CENTER}, "scenery");
    // A board of the last levels, face up at its size in play, in the middle of the top quarter: its upper
    // row runs off the top and the band veils its lower one.
    MatchTable& table = *picture.add<MatchTable>(CARD_SIZE, "backcard");
    table.deal({MOST_COLS, ROWS}, textures("card_"));
    table.setPosition(cornerToCenter(table, titleQuarter()));
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<FindTwins>(std::move(gameData), host);
}

}  // namespace velko::findtwins
