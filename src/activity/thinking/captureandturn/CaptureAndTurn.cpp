#include <algorithm>
#include <cmath>
#include <utility>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"
#include "engine/display/Image.h"

namespace velko::captureandturn {
namespace {

constexpr int BASE_SCORE = 100;
constexpr int PERFECT_SCORE = 200;
constexpr Color BG_COLOR = 0x00562E;
constexpr int STONES_TO_LEARN = 10;
/// How far below the board's top edge the things beside it stand.
constexpr double BESIDE_THE_BOARD = 12;
/// The least scale at which the set's box, the tea and the cup are laid above the board.
constexpr double FAR_THINGS_SMALLEST = 0.7;
constexpr double TITLE_TILE = PlayGround::TILE_SIZE;

}  // namespace

/// "Capture & Turn": place stones that close runs of the computer's stones between your own, and turn them;
/// one game on a board of 16 by 8, the stones counted at the end.
class CaptureAndTurn : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the stones, has the player play until ten are theirs, and sends them off.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    /// The counts only show; the game's end brings the points.
    void onUpdateScore(const LevelResult& /*step*/) override { updateDashboard(); }
    void onLevelComplete(const LevelResult& level) override;
};

Setup CaptureAndTurn::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        // The same words in every language.
        .dashboard = {.center = DashBox{.label = Label::you,
                                        .value = [this] { return game().playerScore(); },
                                        .text = "나"},
                      .right = DashBox{.label = Label::ai,
                                       .value = [this] { return game().enemyScore(); },
                                       .text = "컴퓨터"}},
        .flow = {.levelShown = LevelShown::atOnce, .startSound = SOUND_SHUFFLE},
    };
}

// A won or drawn game scores its lead over a hundred, a lost one a hundred less the computer's stones; a
// computer left without a stone brings two hundred more.
void CaptureAndTurn::onLevelComplete(const LevelResult& level) {
    if (level.late) return;
    game().setTouchable(false);
    updateDashboard();
    const int player = game().playerScore();
    const int enemy = game().enemyScore();
    const int points = player >= enemy ? BASE_SCORE + (player - enemy) : std::max(0, BASE_SCORE - enemy);
    playSound(player >= enemy ? SOUND_SUCCESS : SOUND_FAIL);
    award(points);
    if (enemy == 0) {
        addScore(PERFECT_SCORE);
        after(1s, [this] { showBonusScore("+" + std::to_string(PERFECT_SCORE)); });
    }
    showGameOver();
}

std::vector<Scene> CaptureAndTurn::scenes(Tutorial& tutorial) {
    return {
        {.enter = tutorial.deal(1)}, {.touchable = true, .until = Gate::signal}, {.until = Gate::playButton}};
}

void CaptureAndTurn::arrangeDemo(Tutorial& tutorial) {
    Game& demo = tutorial.demo();
    demo.prepare(1);
    // Behind the demo, on the table round the board: where a tall screen leaves the table bare between the
    // band and the board, the set's box, the tea and the cup lie there, as in play but a little smaller so as
    // to keep clear of the band; on a short screen, a tray of biscuits and the cup stand high either side of
    // the board, above the bowls, and a cup of tea between the biscuits and the bowl.
    const Rect board = demo.playground().stageBounds();
    const double top = demoArea(0).y;
    Node& layer = *demo.parent();
    const auto found =
        std::ranges::find_if(layer.children(), [&](const auto& child) { return child.get() == &demo; });
    const auto index = found - layer.children().begin();
    const auto far = make<Image>("table_things_far");
    const double room = board.y - top - 2 * BESIDE_THE_BOARD;
    if (room >= far->height() * FAR_THINGS_SMALLEST) {
        far->place({.at = {stageRect().width / 2, std::floor((top + board.y) / 2)},
                    .anchor = CENTER,
                    .scale = std::min(1.0, room / far->height()),
                    .touchable = false});
        layer.addChildAt(far, index);
    } else {
        for (const auto& [name, x] :
             {std::pair{"tutorial_biscuits", board.x / 2},
              std::pair{"tutorial_trophy", (board.right() + stageRect().width) / 2}}) {
            const auto thing = make<Image>(name);
            thing->place({.at = {x, board.y + BESIDE_THE_BOARD}, .anchor = TOP_CENTER, .touchable = false});
            layer.addChildAt(thing, index);
        }
        const auto tea = make<Image>("tutorial_tea");
        tea->place({.at = {board.x / 2, board.center().y}, .anchor = CENTER, .touchable = false});
        layer.addChildAt(tea, index);
    }
    // Ten stones of the player's own let them on; the computer's reply still comes.
    demo.listen(UPDATE_SCORE, [&tutorial, &demo] {
        if (tutorial.scene() == 2 && demo.playerScore() >= STONES_TO_LEARN) tutorial.signal();
    });
}

void CaptureAndTurn::arrangeTitle(Node& picture) {
    // The board runs on across the strip and into the band, in the warm light of the table, a stone of
    // either side in every cell.
    const int cols = static_cast<int>(std::ceil(stageRect().width / TITLE_TILE));
    const int rows = static_cast<int>(std::ceil(scaledHeight() * 0.25 / TITLE_TILE));
    const Size field{cols * TITLE_TILE, rows * TITLE_TILE};
    picture.add<Image>("tile_board")->tile(field);
    picture.add<Image>("sunlight")->setSize(field);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            picture.add<Image>({.at = {TITLE_TILE * col + TITLE_TILE / 2, TITLE_TILE * row + TITLE_TILE / 2},
                                .anchor = CENTER},
                               rng().uniform() > 0.5 ? "ball_blue" : "ball_red");
        }
    }
    picture.setTouchable(false);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<CaptureAndTurn>(std::move(gameData), host);
}

}  // namespace velko::captureandturn
