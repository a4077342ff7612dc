#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"
#include "engine/Engine.h"
#include "engine/assets/AssetManager.h"

namespace velko::zorurizu {
namespace {

constexpr int TIME_LIMIT = 180;
constexpr int SUCCESS_SCORE = 10;  ///< for each maze escaped
constexpr int CORRECT_SCORE = 10;  ///< for each flower picked
constexpr Color BG_COLOR = 0x1B5E20;
constexpr int TITLE_TREE_CELL = 64;

}  // namespace

/// "Zoru Rizu": lead a kitty out of one random maze after another by drawing its way with a finger, and pick
/// flowers where its walks end, for three minutes.
class ZoruRizu : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player lead the demo's kitty out of its maze.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void onLevelComplete(const LevelResult& level) override;
};

Setup ZoruRizu::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT, .levelShown = LevelShown::atOnce},
        .scoring = {.correct = CORRECT_SCORE, .label = BonusLabel::fresh, .playsSounds = false},
    };
}

std::vector<Scene> ZoruRizu::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::success},
            {.until = Gate::playButton}};
}

// A band of trees across the top of the screen, with the kitty standing on its lower edge.
void ZoruRizu::arrangeTitle(Node& picture) {
    const std::vector<std::string> trees = assets().textureNames("tree");
    const int cols = static_cast<int>(std::ceil(stageRect().width / TITLE_TREE_CELL));
    const int rows = static_cast<int>(std::ceil(scaledHeight() * 0.25 / TITLE_TREE_CELL));
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) {
            const Point at{j * TITLE_TREE_CELL + TITLE_TREE_CELL / 2.0,
                           TITLE_TREE_CELL / 2.0 + i * TITLE_TREE_CELL};
            picture.add<Image>({.at = at, .anchor = BOTTOM_CENTER}, trees[(j + i * rows) % trees.size()]);
        }
    }
    const auto cat = picture.add<Cat>();
    cat->setPosition({stageCenter().x, std::floor(titleArea().bottom() - cat->height() / 2)});
}

// The points come at once; the next level shows a second later, with its maze, which can be played a second
// after that.
void ZoruRizu::onLevelComplete(const LevelResult& /*level*/) {
    playSound(SOUND_SUCCESS);
    award(SUCCESS_SCORE);
    boardScope().after(1s, [this] { advanceLevel({.prepareAfter = 0s, .initAfter = 1s}); });
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<ZoruRizu>(std::move(gameData), host);
}

}  // namespace velko::zorurizu
