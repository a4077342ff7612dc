#include "Game.h"
#include "activity/common/Areas.h"
#include "activity/common/CastShadow.h"
#include "app/view/base/BaseActivity.h"
#include "engine/display/Image.h"
#include "engine/display/Shape.h"

namespace velko::captureandturn {
namespace {

constexpr int BASE_SCORE = 100;
constexpr int PERFECT_SCORE = 200;
constexpr Color BG_COLOR = 0x00562E;
constexpr int STONES_TO_LEARN = 10;
constexpr double TITLE_TILE = PlayGround::TILE_SIZE;
/// The title's board: its margin in the strip, the shadow it casts, the frame's corner in its texture, and
/// the bowls' largest size.
constexpr double TITLE_MARGIN = 12;
constexpr Point TITLE_SHADOW{6, 8};
constexpr double TITLE_SHADOW_ALPHA = 0.35;
constexpr double TITLE_FRAME_SLICE = 16;
constexpr double TITLE_BOWL = 200;
constexpr double TITLE_BOWL_SHARE = 1.05;
/// The least room the things on the tutorial's table keep from the board and the screen's foot.
constexpr double TABLE_THINGS_MARGIN = 12;
/// The title board's rows, few so that its stones are large.
constexpr int TITLE_ROWS = 2;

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
        .backdrop = {.texture = "paper", .fit = Fit::center, .tint = BG_COLOR},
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
    // Where a tall screen leaves the table bare below the board, a few things of the game lie on it.
    const double below = demo.playground().stageBounds().bottom();
    const auto things = make<Image>("table_things");
    const Size size = things->texture().size();
    if (scaledHeight() - below >= size.height + 2 * TABLE_THINGS_MARGIN) {
        things->place({.at = {stageRect().width / 2, std::floor((below + scaledHeight()) / 2)},
                       .anchor = CENTER,
                       .touchable = false});
        demo.parent()->addChildAt(things, 0);
    }
    // Ten stones of the player's own let them on; the computer's reply still comes.
    demo.listen(UPDATE_SCORE, [&tutorial, &demo] {
        if (tutorial.scene() == 2 && demo.playerScore() >= STONES_TO_LEARN) tutorial.signal();
    });
}

void CaptureAndTurn::arrangeTitle(Node& picture) {
    // A framed board of two rows, a stone in every cell and one of them turning over, lies on the sunlit
    // wooden table between the two bowls, as large as the strip lets it.
    const Rect area = titleArea(TITLE_MARGIN);
    const auto table = picture.add<Node>();
    table->setClipRect(titleQuarter());
    table->add<Image>("title_table");
    const double frame = PlayGround::FRAME_THICKNESS;
    const int rows = TITLE_ROWS;
    const double scale = area.height / (rows * TITLE_TILE + 2 * frame);
    const double bowl = std::min(area.height * TITLE_BOWL_SHARE, TITLE_BOWL);
    const double room = area.width - 2 * (bowl + TITLE_MARGIN);
    const int cols = static_cast<int>(std::floor((room / scale - 2 * frame) / TITLE_TILE));
    const Size field{cols * TITLE_TILE, rows * TITLE_TILE};
    const Size framed{field.width + 2 * frame, field.height + 2 * frame};
    const Point corner{std::floor(area.center().x - framed.width * scale / 2), area.y};
    picture.add<Shape>()->fill(castShadow({corner, framed * scale}, TITLE_SHADOW),
                               {.color = BLACK, .alpha = TITLE_SHADOW_ALPHA});
    const auto board = picture.add<Node>({.at = corner, .scale = scale});
    const auto edge = board->add<Image>("tile_frame");
    const Size texture = edge->texture().size();
    edge->nineSlice(framed, {TITLE_FRAME_SLICE, TITLE_FRAME_SLICE, texture.width - 2 * TITLE_FRAME_SLICE,
                             texture.height - 2 * TITLE_FRAME_SLICE});
    board->add<Image>({.at = {frame, frame}}, "tile_board")->tile(field);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const Point middle{frame + TITLE_TILE * col + TITLE_TILE / 2,
                               frame + TITLE_TILE * row + TITLE_TILE / 2};
            const bool turning = row == 0 && col == cols / 2;
            board->add<Image>({.at = middle, .anchor = CENTER}, turning                 ? "title_flip"
                                                                : rng().uniform() > 0.5 ? "ball_blue"
                                                                                        : "ball_red");
        }
    }
    const double middle = area.center().y;
    picture.add<Image>({.at = {area.x + bowl / 2, middle}, .anchor = CENTER}, "bowl_black")
        ->setSize({bowl, bowl});
    picture.add<Image>({.at = {area.right() - bowl / 2, middle}, .anchor = CENTER}, "bowl_white")
        ->setSize({bowl, bowl});
    picture.setTouchable(false);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<CaptureAndTurn>(std::move(gameData), host);
}

}  // namespace velko::captureandturn
