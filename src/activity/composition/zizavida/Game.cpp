/*
 * Drops letter balls into a box and lets the player spell words with them. A timer takes balls
 * from a queue, taps toggle them in the box's selection, and the input line is rebuilt from that
 * selection whenever it changes. Submitting looks the spelling up in the shared dictionary, then
 * either takes the balls away and reports their number or releases them after a delay. Within a
 * level, prepare resets the box before init starts the timer that fills it.
 */
#include "Game.h"

#include <algorithm>

#include "activity/common/Areas.h"
#include "engine/input/Touch.h"

namespace velko::zizavida {
namespace {

constexpr int NO_COLS = 8;
/// From the bottom of the screen to the top of the box's floor.
constexpr double FLOOR_HEIGHT = Game::BOARD_SIZE + Game::WALL_THICKNESS;
constexpr double INPUT_WIDTH = 512;
constexpr double BUTTON_WIDTH = 256;
constexpr double INPUT_X = 64;
constexpr double SUBMIT_X = 672;
constexpr double CLEAR_X = 992;
constexpr Seconds VANISH_TIME = 0.2s;
constexpr TextStyle INPUT_STYLE{
    .font = Font::label, .size = 48, .color = WHITE, .box = {INPUT_WIDTH, Game::BUTTON_HEIGHT}};

std::vector<int> dropColumns() {
    std::vector<int> cols;
    for (int col = 1; col <= NO_COLS; ++col) cols.push_back(col);
    return cols;
}

}  // namespace

LetterBall::Look Game::ballLook() {
    return {.picture = texture("ball_texture"),
            .radius = BALL_RADIUS,
            .letter = {.font = Font::label, .size = 48, .color = BLACK}};
}

void Game::build() {
    _cols = Ring<int>(rng().shuffled(dropColumns()));
    add<Quad>({.alpha = 0, .tint = 0xC1F2DE}, stageRect().size());
    _box = add<BallBox>(WALL_THICKNESS, [](BallBox& box, const Rect& wall, bool floor) {
        // The floor keeps its left and right ends unstretched and the side walls their top and
        // bottom, 8 each, so the rims hold their shape at any length.
        const Borders edges = floor ? Borders{.left = 8, .right = 8} : Borders{.top = 8, .bottom = 8};
        const auto picture =
            box.add<Image>({.at = wall.origin()}, floor ? "frame_texture2" : "frame_texture");
        picture->nineSlice(wall.size(), edges);
        // Only the balls take taps.
        picture->setTouchable(false);
    });
    buildControls();
    eachFrame([this] {
        // No physics step is spent while everything in the box lies still.
        if (!_box->world().atRest()) _box->world().step();
    });
}

void Game::buildControls() {
    const double top = scaledHeight() - BOARD_SIZE;
    const auto controls = add<Node>({.at = {0, top}});
    controls->add<Image>("texture_board")->tile({stageRect().width, BOARD_SIZE});
    // Centres the controls in the strip: (80 - 64) / 2 leaves 8 above and 8 below.
    const double y = (BOARD_SIZE - BUTTON_HEIGHT) / 2;
    controls->add<Image>({.at = {INPUT_X, y}}, "input_line")->setSize({INPUT_WIDTH, BUTTON_HEIGHT});
    _inputtext = controls->add<Text>({.at = {INPUT_X, y}}, "", INPUT_STYLE);
    const auto button = [&](double x, Color color, std::string label, std::string_view icon) {
        return controls->add<Button>({.at = {x, y}}, ButtonStyle{.size = {BUTTON_WIDTH, BUTTON_HEIGHT},
                                                                 .color = color,
                                                                 .cornerRadius = BUTTON_ROUNDNESS,
                                                                 .label = std::move(label),
                                                                 .icon = texture(icon)});
    };
    _submit = button(SUBMIT_X, 0x77942B, "확인", "icon_submit");
    _clear = button(CLEAR_X, 0xD9471F, "지우기", "icon_clear");
    listen(*_submit, TRIGGERED, [this] { onSubmit(); });
    listen(*_clear, TRIGGERED, [this] { onClear(); });
}

double Game::floorY() const {
    return scaledHeight() - FLOOR_HEIGHT;
}

void Game::prepare(int /*level*/) {
    _box->reset(floorY());
    // The colours start over with each level; ball 0 and ball 6 both get the first of the six.
    _noBalls = 0;
}

void Game::init(int /*level*/) {
    createCadidates();
    _createTimer = every(CREATION_TIME, [this] { createLetterBall(); });
}

void Game::stop() {
    BaseGame::stop();
    _createTimer.cancel();
}

void Game::clearGame() {
    stop();
    // Cancelled before the box is emptied, so that a refusal still waiting cannot drop a selection
    // made later.
    _round.cancel();
    _box->clear();
    showInput();
}

// A batch of words, each of its letters a ball in turn, and each ball of the next colour.
void Game::createCadidates() {
    for (int i = 0; i < NO_CADIDATES; ++i) {
        for (const std::string& letter : lettersOf(_words.next())) {
            const auto ball = make<LetterBall>(ballLook());
            ball->init(letter, ITEM_COLORS[_noBalls++ % ITEM_COLORS.size()]);
            _candidates.push_back(ball);
        }
    }
}

void Game::createLetterBall() {
    // Refilled while empty, because front() below needs a ball in the queue.
    if (_candidates.empty()) createCadidates();
    // The limit of 40 includes the 3 wall pictures, so 37 balls fit: at 36 the sum is 39 and one
    // more drops, at 37 it is 40 and the queue waits. The timer keeps running, so dropping resumes
    // by itself once the count falls.
    if (WALL_PICTURES + std::ssize(balls()) >= MIN_BALLS) return;
    const Ptr<LetterBall> ball = _candidates.front();
    _candidates.pop_front();
    ball->setSelected(false);
    _box->drop(ball, _cols.next());
    ball->listen(TOUCH_ENDED, [this, &tapped = *ball] { onTapBall(tapped); });
}

void Game::onTapBall(LetterBall& ball) {
    if (!isPlaying()) return;
    playSound(SOUND_SELECT);
    _box->toggle(ball);
    showInput();
}

std::string Game::inputText() const {
    std::string text;
    for (const auto& ball : selection()) text += ball->letter();
    return text;
}

// The line always spells the selection, so that unselecting one of two equal letters keeps the order right.
void Game::showInput() {
    _inputtext->setText(upperCase(inputText()));
}

void Game::onSubmit() {
    // A single ball is ignored, not refused: it stays selected and no delay starts.
    if (!isPlaying() || std::ssize(selection()) < Dictionary::MIN_WORDS_LENGTH) return;
    if (!_words.contains(lowerCase(inputText()))) {
        // The refused spelling stays on the line for half a second before the balls are released.
        _round.after(REFUSAL_TIME, [this] { dropSelection(); });
        return;
    }
    // selection() refers to the box's own list, so a copy keeps both the loop and the score below
    // independent of what take does to it.
    const std::vector<Ptr<LetterBall>> spelt = selection();
    for (const auto& ball : spelt) {
        _box->take(ball);
        // A ball that is fading out must not be tapped back into the selection.
        ball->setTouchable(false);
        _round.tween(*ball, VANISH_TIME).scaleTo(1.3).to(ALPHA, 0).then([&gone = *ball] {
            gone.removeFromParent();
        });
    }
    showInput();
    // Sent at once, without waiting for the fade. The score is the number of balls, so a word of
    // four letters reports 4.
    emit(UPDATE_SCORE, {.result = SUCCESS, .score = static_cast<int>(spelt.size())});
}

void Game::onClear() {
    if (!isPlaying() || selection().empty()) return;
    dropSelection();
}

void Game::dropSelection() {
    _box->unselectAll();
    showInput();
}

}  // namespace velko::zizavida
