/*
 * Plays one crossing of the river. `init` lays out stones and parks the planks above the screen,
 * `reveal` drops them, and a tap on the next column sends the lion over to `land`, which sinks
 * him, unlocks the board for another tap or runs him ashore. Both endings go through `end`. Stones
 * and planks are pooled: `clearGame` hides them and `init` takes them up again. Timed moves share
 * `_round`, so that clearing stops them all.
 */
#include "PlayGround.h"

#include <array>

#include "app/view/base/BaseGame.h"
#include "engine/Engine.h"
#include "engine/input/Touch.h"

namespace velko::dungeonescape {
namespace {

constexpr Seconds WALK_TIME = 0.5s;
constexpr Seconds DROP_TIME = 0.5s;
constexpr Seconds MOVE_TIME = 0.5s;
constexpr Seconds SINK_TIME = 0.5s;
/// The river begins two tiles in from the left edge.
constexpr int FIRST_COL = 2;
constexpr std::string_view SOUND_SINK = "sound_sink";
constexpr double OFF_SCREEN_RIGHT = 1280 + PlayGround::TILE_SIZE;

}  // namespace

void LionJones::build() {
    _idle = add<Clip>("idle_", Playback{.fps = MOV_FPS});
    _sinking = add<Clip>("sinking", Playback{.fps = MOV_FPS, .loop = false, .playing = false});
    // One anchor for both clips keeps him in place when they swap.
    for (Clip* clip : {_idle.get(), _sinking.get()}) clip->setAnchor(BOTTOM_CENTER);
    _sinking->setVisible(false);
    // Held on the last frame until he stands again.
    listen(*_sinking, CLIP_ENDED, [this] { _sinking->pause(); });
}

void LionJones::idle() {
    _sinking->stop();
    _sinking->setVisible(false);
    _idle->setVisible(true);
    _idle->play();
}

void LionJones::run() {
    _idle->stop();
}

void LionJones::sink() {
    _idle->stop();
    _idle->setVisible(false);
    _sinking->setVisible(true);
    // The clip still stands on its last frame if he has sunk before.
    _sinking->setFrame(0);
    _sinking->play();
}

void PlayGround::build() {
    // The order of adding is the order of drawing: planks cover the stones, and the lion passes
    // over the shores but behind the woods.
    _stoneLayer = add<Node>({.touchable = false});
    _plankLayer = add<Node>();
    add<Image>({.at = {0, static_cast<double>(scaledHeight())}, .anchor = BOTTOM_LEFT, .touchable = false},
               "shore_left");
    add<Image>({.at = {1280, scaledHeight() / 2.0}, .anchor = CENTER_RIGHT, .touchable = false},
               "shore_right");
    _lionLayer = add<Node>({.touchable = false});
    _lion = _lionLayer->add<LionJones>();
    add<Image>({.at = {-90, scaledHeight() / 2.0}, .anchor = CENTER_LEFT, .touchable = false}, "woods_left");
    add<Image>({.at = {980, scaledHeight() / 2.0}, .anchor = CENTER_LEFT, .touchable = false}, "woods_right");
}

double PlayGround::top() const {
    // Worked out in whole numbers, so that the rows start on a whole unit. It reads `_river`,
    // which must be the new one before anything is placed.
    return (scaledHeight() - _river.rows() * static_cast<int>(TILE_SIZE)) >> 1;
}

Point PlayGround::centerOf(int col, int row) const {
    // Column -1 is the bank beside the river, its centre 1.5 tiles from the left edge.
    return {(FIRST_COL + col + 0.5) * TILE_SIZE, top() + (row + 0.5) * TILE_SIZE};
}

void PlayGround::init(const Level& level) {
    clearGame();
    _river = River(level, rng());
    _lion->setPosition({-TILE_SIZE, top() + level.rows * TILE_SIZE / 2});
    // One short of column 0, so the first hop must go there.
    _lion->col = -1;
    _lion->idle();
    _lion->setVisible(true);
    std::size_t stones = 0;
    const auto addStone = [&](int col, int row) {
        // Stones of a river differ a little in colour, each keeping its own from board to board.
        static constexpr std::array<Color, 4> HUES{WHITE, 0xF4E6D8, 0xE2EAF0, 0xEAE8DA};
        if (stones == _stones.size()) {
            // The tint follows from the stone's place in the pool: the indices run 0, 3, 2, 2, 1,
            // 1, 0 and repeat after seven. Stone 4 gives 12 % 7 = 5, then 5 % 4 = 1.
            _stones.push_back(
                _stoneLayer->add<Image>({.tint = HUES.at(stones * 3 % 7 % HUES.size())}, "steppingstone"));
        }
        Node& stone = *_stones[stones++];
        stone.setPosition(centerOf(col, row) - Point{TILE_SIZE / 2, TILE_SIZE / 2});
        stone.setVisible(true);
    };
    // Stones are laid over the river's full width but planks over the level's columns alone, so
    // any stones beyond those stay in view.
    for (int col = 0; col < River::COLS; ++col) {
        for (int row = 0; row < level.rows; ++row) {
            if (_river.kindAt(col, row) != River::Kind::water) addStone(col, row);
        }
    }
    std::size_t planks = 0;
    for (int col = 0; col < level.cols; ++col) {
        for (int row = 0; row < level.rows; ++row) {
            if (planks == _planks.size()) {
                // Each plank has its own allocation, because the listener keeps a reference to it
                // that must outlive the vector's growth.
                auto& made = _planks.emplace_back(std::make_unique<Plank>());
                made->image = _plankLayer->add<Image>("raft");
                Plank& plank = *made;
                listen(*made->image, TOUCH_ENDED, [this, &plank] { onTap(plank); });
            }
            Plank& plank = *_planks[planks++];
            plank.col = col;
            plank.row = row;
            plank.onBoard = true;
            plank.image->setVisible(true);
            // Stacked just above the screen in board order: with 4 rows, row 0 starts 4 tiles up
            // and row 3 one tile up.
            plank.image->setPosition({(FIRST_COL + col) * TILE_SIZE, (row - level.rows) * TILE_SIZE});
        }
    }
}

void PlayGround::reveal() {
    _round.tween(*_lion, WALK_TIME).to(X, centerOf(-1, 0).x);
    for (const auto& plank : _planks) {
        if (plank->onBoard) _round.tween(*plank->image, DROP_TIME).to(Y, top() + plank->row * TILE_SIZE);
    }
    // Taps count from here on, while the planks are still falling.
    setTouchable(true);
}

const Node* PlayGround::plankAt(int col, int row) const {
    for (const auto& plank : _planks) {
        if (plank->onBoard && plank->col == col && plank->row == row) return plank->image.get();
    }
    return nullptr;
}

void PlayGround::onTap(Plank& plank) {
    if (!plank.onBoard) return;
    setTouchable(false);
    // From column 1 he can go to column 2 and nowhere else. A refused tap costs no score and
    // unlocks the board at once.
    if (plank.col != _lion->col + 1) {
        playSound(SOUND_WRONG);
        return setTouchable(true);
    }
    playSound(SOUND_SELECT);
    // To the cell's centre, wherever the walk in or the last hop had got him.
    const Point to = centerOf(plank.col, plank.row) + Point{0, TILE_SIZE / 2};
    // The board stays locked during the hop, so no second tap can send him elsewhere before `land`
    // decides.
    _round.tween(*_lion, MOVE_TIME).to(X, to.x).to(Y, to.y).then([this, &plank] { land(plank); });
}

void PlayGround::land(Plank& plank) {
    plank.onBoard = false;
    plank.image->setVisible(false);
    if (_river.kindAt(plank.col, plank.row) != River::Kind::stone) {
        playSound(SOUND_SINK);
        _lion->sink();
        // A sinking reports no step, just the failed level once the clip has had its time.
        _round.after(SINK_TIME, [this] { end(FAIL); });
        return;
    }
    bubble(UPDATE_SCORE, {SUCCESS});
    _lion->col = plank.col;
    if (plank.col == _river.hiddenCols() - 1) return runAshore();
    setTouchable(true);
}

void PlayGround::runAshore() {
    _lion->run();
    // Hops carry him one column past the river. With 8 columns and him on column 3 that is 5 hops,
    // the last starting at 2 s; the run off the screen starts at 2.5 s and ends at 3 s.
    const int steps = River::COLS - _lion->col;
    for (int step = 0; step < steps; ++step) {
        _round.after(step * MOVE_TIME, [this] {
            playSound(SOUND_SELECT);
            _round.tween(*_lion, MOVE_TIME).by(X, TILE_SIZE);
        });
    }
    _round.after(steps * MOVE_TIME, [this] {
        _round.tween(*_lion, MOVE_TIME).to(X, OFF_SCREEN_RIGHT).then([this] { end(SUCCESS); });
    });
}

void PlayGround::end(Result result) {
    // Cleared before the report, so that a listener which deals a new board at once does not have
    // it wiped.
    clearGame();
    bubble(LEVEL_COMPLETE, {result});
}

void PlayGround::clearGame() {
    _round.cancel();
    setTouchable(false);
    _lion->setVisible(false);
    for (const auto& stone : _stones) stone->setVisible(false);
    for (const auto& plank : _planks) {
        // Marks the plank as out of play for `onTap`, `reveal` and `plankAt`; `init` sets it again
        // for those it needs.
        plank->onBoard = false;
        plank->image->setVisible(false);
    }
}

}  // namespace velko::dungeonescape
