#include <cmath>
#include <numeric>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"
#include "engine/display/Image.h"

namespace velko::fourdiscs {
namespace {

constexpr int NO_LEVELS = 3;
/// The base of a level's points, and the bonus for ending ahead of the computer.
constexpr int SUCCESS_SCORE = 100;
constexpr Color BG_COLOR = 0x29702A;
constexpr Seconds END_BONUS_AFTER = 1s;
/// The title's row of the board: how far its sill reaches past it at either end, how thin the sill may grow
/// on a short screen and how high the grass stands below it; and the moulding round it, as the board's.
constexpr double TITLE_SILL_OVERHANG = 36;
constexpr double TITLE_LEDGE = 14;
constexpr double TITLE_GRASS = 6;
constexpr Borders TITLE_FRAME_BORDERS{8, 8, 8, 8};

}  // namespace

/// "Raze Reduz": three games of four in a row against the computer. The winner of a game earns 100 less
/// the discs that were dropped in it, and the player who ends ahead earns 100 more.
class FourDiscs : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the goal, lets the player win the tutorial's position, and sends them off.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void newLevel() override;
    void onLevelComplete(const LevelResult& result) override;

    /// The level moves on with each result, so nothing is scored while the first is played.
    int aiScore() const { return level() == 1 ? 0 : _aiScore; }

    int _aiScore = 0;
};

Setup FourDiscs::setup() {
    return {
        .backdrop = {.texture = "Grass3", .fit = Fit::stretched, .tint = BG_COLOR},
        .paper = {.tint = BG_COLOR, .texture = "Grass3"},
        .dashboard = {.left = DashBox{.label = Label::you, .value = [this] { return shownScore(); }},
                      .center = DashBox{.label = Label::game, .value = [this] { return level(); }},
                      .right = DashBox{.label = Label::ai, .value = [this] { return aiScore(); }}},
        .flow = {.levels = NO_LEVELS,
                 .pauses = {.prepareAfter = 2s, .initAfter = 3s},
                 .levelShown = LevelShown::atOnce,
                 .lateResults = LateResults::ignored},
        // Beside the demo's board on a short screen, an ivy-grown post and a clipped hedge stand in the
        // garden of the paper; a tall one leaves no room beside it.
        .tutorial = {.scenery = scaledHeight() < TALL_HEIGHT ? "tutorial_garden" : ""},
    };
}

std::vector<Scene> FourDiscs::scenes(Tutorial& tutorial) {
    Game& demo = tutorial.demo();
    return {{},
            {.enter =
                 [&demo] {
                     demo.start(0);
                     demo.showHint();
                 },
             .touchable = true,
             .until = Gate::success,
             // A game lost to the computer lays the position out again, without the hand.
             .onFail = tutorial.deal(0),
             .onPass = [&demo] { demo.hideHint(); },
             .leave = [&demo] { demo.hideHint(); }},
            {.until = Gate::playButton}};
}

// The demo is shrunk below the band, on the garden of the tutorial's paper.
void FourDiscs::arrangeDemo(Tutorial& tutorial) {
    tutorial.demo().prepare(0);
}

// A stretch of the board, every opening filled, the two kinds of disc in a random order: one row in its
// frame across the whole width of the screen, below the back control, on its sill in the grass of the garden.
void FourDiscs::arrangeTitle(Node& picture) {
    const Rect quarter = titleQuarter();
    picture.add<Image>({.at = quarter.at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, "garden_title");
    // As large as a cell of play where the quarter leaves room for it under the back control, on a sill that
    // is as thick as the board's where there is room and a ledge where there is not; as many whole cells as
    // span the width.
    const auto sill = make<Image>("board_sill");
    const double room = quarter.bottom() - TITLE_GRASS - BaseDashBoard::backControlBox().bottom();
    const double largest = std::min(TILE_SIZE, room - TITLE_LEDGE);
    const int cols = static_cast<int>(std::ceil(stageRect().width / largest));
    const double size = stageRect().width / cols;
    const double scale = size / TILE_SIZE;
    const double sillHeight = std::floor(std::min(sill->height() * scale, room - size));
    const Point corner{0, quarter.bottom() - TITLE_GRASS - sillHeight - size};
    const auto strip = picture.add<Node>({.at = corner, .scale = scale});
    std::vector<int> order(cols);
    std::iota(order.begin(), order.end(), 0);
    rng().shuffle(order);
    for (int turn = 0; turn < cols; ++turn) {
        strip->add<Image>({.at = {(order[turn] + 0.5) * TILE_SIZE, TILE_SIZE / 2}, .anchor = CENTER},
                          turn % 2 == 0 ? "disc_player" : "disc_ai");
    }
    for (int cell = 0; cell < cols; ++cell) strip->add<Image>({.at = {cell * TILE_SIZE, 0}}, "tex_tile");
    strip->add<Image>("board_frame")->nineSlice(Size{cols * TILE_SIZE, TILE_SIZE}, TITLE_FRAME_BORDERS);
    sill->setSize({cols * size + 2 * TITLE_SILL_OVERHANG * scale, sillHeight});
    sill->setPosition({corner.x - TITLE_SILL_OVERHANG * scale, corner.y + size});
    picture.addChild(sill);
    picture.setTouchable(false);
}

// Without a countdown every board comes through here; the sound rings for the first of a play.
void FourDiscs::newLevel() {
    if (level() == 1) playSound(SOUND_SHUFFLE);
    Activity::newLevel();
}

// A full board without a line of four is a draw: no points for either side, and the next game. The dashboard
// shows the totals and the next game's number at once; the lead's bonus counts without showing there.
void FourDiscs::onLevelComplete(const LevelResult& result) {
    const int points = SUCCESS_SCORE - game().noTurns();
    if (level() == 1) _aiScore = 0;
    if (result.result == SUCCESS) {
        playSound(SOUND_SUCCESS);
        award(points);
    } else if (result.result == FAIL) {
        playSound(SOUND_WRONG);
        _aiScore += points;
        updateDashboard();
    } else {
        playSound(SOUND_BEEP);
    }
    if (isLastLevel() && score() > _aiScore) {
        addScore(SUCCESS_SCORE, Shown::later);
        after(END_BONUS_AFTER, [this] { showBonusScore("+" + std::to_string(SUCCESS_SCORE)); });
    }
    advanceLevel();
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<FourDiscs>(std::move(gameData), host);
}

}  // namespace velko::fourdiscs
