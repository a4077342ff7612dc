/*
 * Runs one board at a time: `prepare` draws the deal and sets everything off the screen, `init`
 * flies it in, and `startCover` starts the clock for one cover. `pick` stops the clock and flies
 * the piece, then `judge` goes on to the next cover or reports the end. The playing flag lets one
 * pick through per cover. `_round` holds the clock's ticks, the piece's flight and the pauses, so
 * cancelling it stops a board at any point. `prepare` must come first, since the other steps read
 * its deal and covers.
 */
#include "Game.h"

#include "activity/common/Areas.h"
#include "app/view/base/BaseDashBoard.h"
#include "engine/input/Touch.h"

namespace velko::missingblock {
namespace {

constexpr double TOP_BAND = BaseDashBoard::BOARD_HEIGHT;
constexpr double GAP = 10;
constexpr int MOST_SLOT_COLS = 4;
/// The candidates wait a tenth smaller than their squares, so that four across leave the right half a margin
/// on both sides; each grows to its square's size as it flies onto the cover.
constexpr double WAITING_SCALE = 0.9;
constexpr double WAITING_SIZE = BLOCK_SIZE * WAITING_SCALE;
constexpr Seconds SLIDE_TIME = 1s;
constexpr Seconds DEAL_TIME = 0.5s;
constexpr Seconds DEAL_STAGGER = 0.05s;
constexpr Seconds FLY_TIME = 1s;
constexpr Seconds VERDICT_PAUSE = 1s;
constexpr Seconds CLOCK_FADE = 0.2s;
constexpr Color COVER_COLOR = 0x333333;
constexpr Color COVER_INSIDE = 0x666666;
constexpr double COVER_RIM = 10;
/// Where the photo waits between boards, and where the pieces wait before and after them.
constexpr double PHOTO_AWAY = -IMAGE_SIZE;
constexpr double COVER_AWAY = -BLOCK_SIZE;
constexpr double BLOCK_AWAY = 1280;
/// The felt under the candidates: its rim round them and its corners.
constexpr double MAT_RIM = 18;
constexpr double MAT_ROUND = 16;
constexpr Color MAT_SHADOW = 0x0B1E38;
constexpr Color MAT_DARK = 0x2E6B5E;
constexpr Color MAT_FELT = 0x3F8A78;
constexpr Color MAT_LIGHT = 0xA6DCCB;

std::vector<Texture> readPhotos() {
    std::vector<Texture> photos = textures("photo_");
    if (photos.empty()) throw DataError("there are no photos");
    return photos;
}

Point cellCorner(int cell) {
    const Cell at = cellOf(cell);
    return photoRect().origin() + Point{at.col * BLOCK_SIZE, at.row * BLOCK_SIZE};
}

}  // namespace

Rect photoRect() {
    const double centerY = TOP_BAND + std::floor((scaledHeight() - TOP_BAND) / 2);
    return Rect::around({320, centerY}, {IMAGE_SIZE, IMAGE_SIZE});
}

Point slotCorner(int slot, int count) {
    const int cols = std::min(count, MOST_SLOT_COLS);
    // Rounds up, so ten candidates in four columns take (10 + 3) / 4 = 3 rows. `count` must be at
    // least 1, or the division is by zero.
    const int rows = (count + cols - 1) / cols;
    // Four columns take 4 * 135 + 3 * 10 = 570 of the half's 640, which leaves 35 on each side.
    const double x0 = std::floor((640 - WAITING_SIZE * cols - GAP * (cols - 1)) / 2);
    const double y0 = std::floor((scaledHeight() - WAITING_SIZE * rows - GAP * (rows - 1)) / 2);
    return {640 + x0 + (WAITING_SIZE + GAP) * (slot % cols), y0 + (WAITING_SIZE + GAP) * (slot / cols)};
}

void Game::build() {
    std::vector<Texture> photos = readPhotos();
    // The photos are mixed once, and the boards then take them in turn.
    shuffleRounded(photos, rng());
    _photosList = Ring{std::move(photos)};

    addTouchCatcher(*this);
    // The photo's frame and the candidates' mat stay while the boards come and go; neither takes touches.
    add<Image>({.at = {0, photoRect().bottom() + 28}, .touchable = false}, "shelf");
    const Texture bunting = texture("bunting");
    // Left out where the space above the photo is too low for it.
    if (photoRect().y - TOP_BAND > bunting.height() + 20)
        add<Image>({.at = {0, TOP_BAND + 4}, .touchable = false}, bunting);
    add<Image>({.at = photoRect().center(), .anchor = CENTER, .touchable = false}, "frame");
    // The mat is laid out with the first squares dealt onto it, and stays.
    _mat = add<Shape>({.alpha = 0, .touchable = false});
    // From here the order of adding is the order of stacking: photo, covers, pieces, and the clock
    // on top.
    _sourceImage = add<Image>({.at = {PHOTO_AWAY, photoRect().y}, .alpha = 0, .touchable = false}, Texture{});
    _sourceImage->setFilter(Filter::dropShadow());
    _coversLayer = add<Node>({.touchable = false});
    _blocksLayer = add<Node>();
    _clock = add<Clip>({.anchor = CENTER, .visible = false, .touchable = false}, "timer_",
                       Playback{.playing = false});
    // `startCover` shows frame 0 and the ticks show 1 to 10, so eleven pictures are needed.
    if (_clock->frameCount() <= COUNTER) throw DataError("the clock needs a picture for every second");
}

// Round the grid of candidates with a rim of felt.
void Game::drawMat(int count) {
    const Point first = slotCorner(0, count);
    const Point last = slotCorner(count - 1, count);
    // The last slot may stand in a shorter row, so the right edge comes from the end of the first
    // row: with ten candidates slot 9 is in the second column, and slot 3 marks the edge.
    const double right = slotCorner(std::min(count, MOST_SLOT_COLS) - 1, count).x + WAITING_SIZE;
    const Rect grid = Rect::between(first, {right, last.y + WAITING_SIZE});
    layFelt(*_mat, grid.inflated(MAT_RIM));
}

void layFelt(Shape& mat, const Rect& felt) {
    const double round = MAT_ROUND;
    // Clearing first lets the same shape be laid again for another count. The felt ends 6 short of
    // the dark layer, which shows below it as an edge.
    mat.clear()
        .fill(Path::rect({felt.x, felt.y + 8, felt.width, felt.height}, round),
              {.color = MAT_SHADOW, .alpha = 0.35})
        .fill(Path::rect(felt, round), {.color = MAT_DARK})
        .fill(Path::rect({felt.x, felt.y, felt.width, felt.height - 6}, round), {.color = MAT_FELT})
        .stroke(Path::rect(felt.inflated(-3), round - 3), {.color = MAT_LIGHT, .width = 2, .alpha = 0.6});
}

Image& Game::pooledBlock(int slot) {
    while (std::ssize(_blocksList) <= slot) {
        // Copied for the listener, which is added once per image: the image keeps this slot for
        // good, while its texture changes with each board.
        const int made = std::ssize(_blocksList);
        Image& block = *_blocksList.emplace_back(_blocksLayer->add<Image>(Texture{}));
        block.setFilter(Filter::dropShadow());
        listen(block, TOUCH_ENDED, [this, &block, made](const Touch& touch) {
            if (touch.isOver(block)) pick(made);
        });
    }
    return *_blocksList[slot];
}

void Game::prepare(int level) {
    // Comes first, so that no tick, flight or pause of the old board acts on the new deal.
    _round.cancel();
    _isDrawn = true;
    _level = level;
    _index = 0;
    _deal = _dealer.next(level, rng());
    _clock->setVisible(false);

    const Rect rest = photoRect();
    // `clear` may still be sliding the photo out, and that tween would fight the new one.
    _sourceImage->killTweens();
    _sourceImage->setTexture(_photosList.next());
    _sourceImage->place({.at = {PHOTO_AWAY, rest.y}, .alpha = 0});
    tween(*_sourceImage, SLIDE_TIME).to(X, rest.x).to(ALPHA, 1);

    for (const auto& cover : std::exchange(_coversList, {})) cover->dispose();
    for (const int cell : _deal.covered) {
        // Waits at the height of its own row, so it slides in level.
        const Ptr<Node>& cover = _coversList.emplace_back(
            _coversLayer->add<Node>({.at = {COVER_AWAY, cellCorner(cell).y}, .alpha = 0}));
        cover->add<Quad>(Size{BLOCK_SIZE, BLOCK_SIZE}, COVER_COLOR);
        cover->add<Quad>({.at = {COVER_RIM, COVER_RIM}},
                         Size{BLOCK_SIZE - 2 * COVER_RIM, BLOCK_SIZE - 2 * COVER_RIM}, COVER_INSIDE);
    }
    const int count = std::ssize(_deal.candidates);
    drawMat(count);
    // The pool never shrinks: after a board of ten candidates, a level 1 board uses two and the
    // rest must stay hidden.
    for (const auto& block : _blocksList) block->setVisible(false);
    for (int slot = 0; slot < count; ++slot) {
        Image& block = pooledBlock(slot);
        const Cell at = cellOf(_deal.candidates[slot]);
        block.killTweens();
        // Cut from the photo set above, so the photo has to be changed before the pieces are.
        block.setTexture(
            _sourceImage->texture().sub({at.col * BLOCK_SIZE, at.row * BLOCK_SIZE, BLOCK_SIZE, BLOCK_SIZE}));
        // Undoes what the last board left: a picked piece has grown to full scale and been hidden.
        block.place({.at = {BLOCK_AWAY, slotCorner(slot, count).y},
                     .scale = WAITING_SCALE,
                     .alpha = 0,
                     .visible = true,
                     .touchable = true});
    }
}

void Game::init(int /*level*/) {
    // Until the first cover's time begins.
    setPlaying(false);
    playSound(SOUND_SHUFFLE);
    // The covers start one after another: the fifth waits 4 * 0.05 = 0.2 s and lands at 0.7 s. The
    // candidates come all together.
    for (std::size_t i = 0; i < _coversList.size(); ++i) {
        tween(*_coversList[i], DEAL_TIME)
            .moveTo(cellCorner(_deal.covered[i]))
            .to(ALPHA, 1)
            .delay(DEAL_STAGGER * i);
    }
    const int count = std::ssize(_deal.candidates);
    for (int slot = 0; slot < count; ++slot) {
        tween(*_blocksList[slot], DEAL_TIME).moveTo(slotCorner(slot, count)).to(ALPHA, 1);
    }
    // Nothing here fades the mat out again, so it fades in with the first board only.
    if (_mat->alpha() < 1) tween(*_mat, DEAL_TIME).to(ALPHA, 1);
}

void Game::startCover(int index) {
    _index = index;
    _counter = 0;
    // A fade begun by `pick` must not dim the clock again.
    _clock->killTweens();
    _clock->setFrame(0);
    _clock->place({.at = cellCorner(_deal.covered.at(index)) + Point{BLOCK_SIZE / 2, BLOCK_SIZE / 2},
                   .alpha = 1,
                   .visible = true});
    _timer = _round.every(1s, [this] { tick(); });
    setPlaying(true);
}

void Game::tick() {
    _clock->setFrame(++_counter);
    // The first tick comes after one second, so the tenth ends the time at ten seconds.
    if (_counter < COUNTER) return;
    playSound(SOUND_WRONG);
    // Without this the next tick would ask for frame 11. Running out of time reports only the
    // board's failure, with no step as `judge` does.
    _timer.cancel();
    _clock->setVisible(false);
    setPlaying(false);
    report(FAIL);
}

void Game::pick(int slot) {
    if (!isPlaying()) return;
    // Closed at once, so that a second touch during the flight picks nothing; with the timer
    // stopped too, the time cannot run out before the verdict.
    setPlaying(false);
    playSound(SOUND_SELECT);
    _timer.cancel();
    tween(*_clock, CLOCK_FADE).to(ALPHA, 0);

    Image& block = *_blocksList[slot];
    block.bringToFront();
    // Flies within `_round`, so a cancelled board is never judged.
    _round.tween(block, FLY_TIME).moveTo(cellCorner(_deal.covered[_index])).scaleTo(1).then([this, slot] {
        judge(slot);
    });
}

void Game::judge(int slot) {
    // Piece and cover both go, so the photo beneath shows the true square whether the pick was
    // right or wrong.
    _blocksList[slot]->setVisible(false);
    _coversList[_index]->setVisible(false);
    // Compares cells, not slots, and only with the current cover. With covers {7, 2} and
    // candidates {2, 11, 7, 5}, slot 2 is right first; slot 0 is wrong then, though its square is
    // covered too.
    const bool right = _deal.candidates[slot] == _deal.covered[_index];
    playSound(right ? SOUND_CORRECT : SOUND_WRONG);
    reportStep(resultOf(right));
    if (!right) return void(_round.after(VERDICT_PAUSE, [this] { report(FAIL); }));
    // With three covers, index 2 is the last, as 2 + 1 = 3.
    const bool last = _index + 1 == std::ssize(_deal.covered);
    _round.after(VERDICT_PAUSE, [this, last] { last ? report(SUCCESS) : startCover(_index + 1); });
}

void Game::clear() {
    _round.cancel();
    // `newLevel` prepares a board only while this is false.
    _isDrawn = false;
    setPlaying(false);
    _clock->setVisible(false);
    for (std::size_t i = 0; i < _blocksList.size(); ++i) {
        tween(*_blocksList[i], DEAL_TIME).to(X, BLOCK_AWAY).to(ALPHA, 0).delay(DEAL_STAGGER * i);
    }
    // The covers stay in the list, hidden, until the next `prepare` disposes of them.
    for (std::size_t i = 0; i < _coversList.size(); ++i) {
        Node& cover = *_coversList[i];
        tween(cover, DEAL_TIME).to(X, COVER_AWAY).to(ALPHA, 0).delay(DEAL_STAGGER * i).then([&cover] {
            cover.setVisible(false);
        });
    }
    tween(*_sourceImage, DEAL_TIME).to(X, PHOTO_AWAY).to(ALPHA, 0);
}

// A play ends only once a board has ended, so the board stays in sight as it was; the next is drawn anew.
void Game::clearGame() {
    _round.cancel();
    _isDrawn = false;
    _clock->setVisible(false);
}

}  // namespace velko::missingblock
