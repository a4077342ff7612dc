#include "Game.h"

#include <algorithm>

#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"
#include "engine/Engine.h"
#include "engine/display/Image.h"

namespace velko::differences {
namespace {

constexpr int NO_LEVELS = 3;
constexpr int TIME_LIMIT = 120;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = 5;
constexpr Color BG_COLOR = 0x006A30;
constexpr double DEMO_SCALE = 0.9;
constexpr double DEMO_X = 63;

}  // namespace

/// "Dori Rorirararev": two pictures of one scene, the right one changed in a few places; find every
/// difference, three scenes in two minutes, each with one more than the last.
class Differences : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the two pictures, and lets the player find the demo's four differences.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup Differences::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::stretched, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::level, .showsLimit = true}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = NO_LEVELS,
                 .levelShown = LevelShown::withBoard,
                 .onSuccess = {.points = CORRECT_SCORE, .sound = SOUND_SUCCESS},
                 .finish = {.timeBonus = TimeBonus{}}},
        .scoring = {.correct = CORRECT_SCORE,
                    .wrong = WRONG_SCORE,
                    .label = BonusLabel::fresh,
                    .playsSounds = false},
        // The two pictures lie on a green wooden table.
        .tutorial = {.fade = 0.5s, .paper = Paper{BG_COLOR, "wood6"}},
    };
}

std::vector<Scene> Differences::scenes(Tutorial& tutorial) {
    return {
        {.enter = tutorial.start(1)},
        {.touchable = true, .until = Gate::success, .then = Then::nextScene},
        tutorial.fadeToPlayButton(),
    };
}

void Differences::arrangeDemo(Tutorial& tutorial) {
    Game& demo = tutorial.demo();
    demo.place({.at = {DEMO_X, 0.1 * scaledHeight()}, .scale = DEMO_SCALE});
    demo.prepare(1);
    // Where a tall screen leaves the table bare below the two pictures, a child's magnifier, pencils and
    // paints lie on it, either side of the row of rings.
    const double picturesFoot =
        0.1 * scaledHeight() + DEMO_SCALE * (scaledHeight() + PictureBoard::BOARD_HEIGHT) / 2;
    const auto desk = make<Image>("desk_things");
    if (scaledHeight() - picturesFoot >= desk->height()) {
        desk->setPosition({0, scaledHeight() - desk->height()});
        desk->setTouchable(false);
        tutorial.gameContainer().addChildAt(desk, 0);
        return;
    }
    // Where the pictures fill the table's height, the same things lie in the margins either side of them,
    // made smaller where the margins are narrower.
    constexpr double NARROWEST_MARGIN = 80;
    const double margin =
        DEMO_X + DEMO_SCALE * (stageRect().width - 2 * PictureBoard::BOARD_WIDTH * demo.boardScale()) / 2;
    if (margin < NARROWEST_MARGIN) return;
    const auto left = make<Image>("desk_side_left");
    const double scale = std::min(1.0, margin / left->width());
    left->place({.at = {0, static_cast<double>(scaledHeight())},
                 .anchor = BOTTOM_LEFT,
                 .scale = scale,
                 .touchable = false});
    tutorial.gameContainer().addChildAt(left, 0);
    const auto right = make<Image>("desk_side_right");
    right->place({.at = {stageRect().width, static_cast<double>(scaledHeight())},
                  .anchor = BOTTOM_RIGHT,
                  .scale = scale,
                  .touchable = false});
    tutorial.gameContainer().addChildAt(right, 0);
}

// The scene as drawn, twice, side by side across the screen, their feet at half its height and a black line
// between them: the band crosses their lower half.
void Differences::arrangeTitle(Node& picture) {
    const SceneTables& tables = sharedByActivity<Scenes>().tables;
    const SceneTable& scene = tables.at(rng().shuffled(tables.names()).front());
    std::vector<int> pieces = scene.pieces();
    const double half = scaledHeight() / 2.0;
    for (const double x : {0.0, PictureBoard::BOARD_WIDTH}) {
        picture.add<PictureBoard>({.at = {x, half - PictureBoard::BOARD_HEIGHT}, .touchable = false},
                                  BoardType::source, scene, pieces, std::vector<int>{});
    }
    picture.add<Quad>({.at = {PictureBoard::BOARD_WIDTH - Game::CENTER_LINE / 2, 0}, .tint = BLACK},
                      Size{Game::CENTER_LINE, half});
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<Differences>(std::move(gameData), host);
}

}  // namespace velko::differences
