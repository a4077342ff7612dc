/*
 * Draws the bears, photos and clue cards, and runs the board's touches. `PlayGround::init` deals a
 * lineup onto photos that are kept from board to board, and must come before `show` or `hide`,
 * which go by the layout it stores. A touch passes from a photo's listener to `onTouch`, which
 * reports the step at once and leaves what follows to timers on `_round`.
 */
#include "PlayGround.h"

#include "app/view/base/BaseGame.h"
#include "engine/display/Effects.h"
#include "engine/display/Shape.h"
#include "engine/input/Touch.h"

namespace velko::scratchsniff {
namespace {

constexpr Color PAPER_TINT = 0x3F461B;
constexpr Color BORDER_COLOR = 0x999999;
constexpr Color SILL_COLOR = 0xCCCCCC;
constexpr Rect WINDOW{10, 0, 236, 226};
constexpr Seconds RESULT_DELAY = 1s;
constexpr double PRESSED_SCALE = 0.9;
constexpr int WRONG_TOUCHES = 2;

// Both lists are indexed by the value of `Part`, so their order must follow the enum.
constexpr std::array<const char*, NO_PARTS> BEAR_LAYERS{"photo_base", "photo_deco_1", "photo_deco_2"};
constexpr std::array<const char*, NO_PARTS> CLUE_PICTURES{"criteria_base", "criteria_deco1",
                                                          "criteria_deco2"};

}  // namespace

void Character::build() {
    _parts[0] = add<Image>(BEAR_LAYERS[0]);
    _parts[1] = add<Image>({.at = _offsets.deco1}, BEAR_LAYERS[1]);
    _parts[2] = add<Image>({.at = _offsets.deco2}, BEAR_LAYERS[2]);
    add<Image>({.at = _offsets.overlay}, "photo_overlay");
    // Measured once all four layers are in, so that decorations reaching past the base count
    // towards the middle.
    setPivot({std::floor(bounds().width / 2), 0});
}

void Character::update(const Bear& bear) {
    for (int part = 0; part < NO_PARTS; ++part) _parts[part]->setTint(COLORS.at(bear.colors[part]));
}

void PhotoFrame::build() {
    add<Image>({.at = WINDOW.origin(), .tint = PAPER_TINT}, "paper")->tile(WINDOW.size());
    const auto window = add<Node>();
    // The clip ends at y 226 and a hidden bear's top lies at 256, so nothing of it shows. The
    // frame and sill stay outside this node and are not cut.
    window->setClipRect(WINDOW);
    _character = window->add<Character>({.at = {FRAME_WIDTH / 2, HIDDEN_Y}}, _offsets);

    const auto wood = add<Node>({.touchable = false});
    wood->add<Quad>({.at = {10, 0}}, Size{FRAME_THICKNESS, WINDOW.height}, BORDER_COLOR);
    wood->add<Quad>({.at = {20, 0}}, Size{WINDOW.width - 2 * FRAME_THICKNESS, FRAME_THICKNESS}, BORDER_COLOR);
    wood->add<Quad>({.at = {236, 0}}, Size{FRAME_THICKNESS, WINDOW.height}, BORDER_COLOR);
    wood->add<Quad>({.at = {5, 226}}, Size{246, 30}, SILL_COLOR);
    wood->setFilter(Filter::dropShadow());
    // The whole photo takes the touch, whether its bear is up or not.
    add<Quad>({.alpha = 0}, Size{FRAME_WIDTH, FRAME_HEIGHT}, BLACK);
    setPivot({FRAME_WIDTH / 2, FRAME_HEIGHT / 2});
}

void PhotoFrame::init(const Bear& bear) {
    // A rise or fall still running would move the bear away from its hidden place again.
    _character->killTweens();
    _character->setY(HIDDEN_Y);
    _character->update(bear);
}

void PhotoFrame::show() {
    tween(*_character, ANIM_TIME).to(Y, SHOWN_Y).ease(ease::cubicOut);
}

void PhotoFrame::hide() {
    tween(*_character, ANIM_TIME).to(Y, HIDDEN_Y).ease(ease::cubicIn);
}

// True from the first step of the rise to the very end of the fall, so a sinking bear still counts
// as shown.
bool PhotoFrame::isBearShown() const {
    return _character->y() < HIDDEN_Y;
}

void MemoryTarget::build() {
    add<Shape>()->fill(Path::circle({}, RADIUS), {.color = BG_COLOR});
    for (int part = 0; part < NO_PARTS; ++part) {
        _pictures[part] = add<Image>({.anchor = CENTER, .visible = false}, CLUE_PICTURES[part]);
    }
}

void MemoryTarget::update(const Clue& clue) {
    _clue = clue;
    // The card is reused for every level, so the picture of the last clue has to go first.
    for (const Ptr<Image>& picture : _pictures) picture->setVisible(false);
    Image& shown = *_pictures[static_cast<int>(clue.part)];
    shown.setTint(COLORS.at(clue.color));
    shown.setVisible(true);
}

void PlayGround::build() {
    _floor = add<Quad>({.alpha = 0}, Size{}, BLACK);
    _frameLayer = add<Node>();
}

// The new photo takes the next free index as its cell. Its listeners keep that index and a
// reference to the photo, which hold because `_frames` only ever grows.
PhotoFrame& PlayGround::addFrame() {
    const int cell = std::ssize(_frames);
    PhotoFrame& frame = *_frames.emplace_back(make<PhotoFrame>(_offsets));
    listen(frame, TOUCH_BEGAN, [&frame] { frame.setScale(PRESSED_SCALE); });
    // A touch counts for the photo on which it began, wherever it ends.
    listen(frame, TOUCH_ENDED, [this, cell] { onTouch(cell); });
    return frame;
}

void PlayGround::init(const Layout& layout) {
    _round.cancel();
    _layout = layout;
    _answers = layout.answers;
    _noWrong = 0;
    _floor->setSize({layout.cols * CELL, layout.rows * CELL});
    _frameLayer->removeChildren();
    _lineup = Lineup(layout.cells(), rng());
    for (int cell = 0; cell < layout.cells(); ++cell) {
        // Going from 8 cells to 12 makes four photos more; going back to 8 leaves those four out
        // of the layer, ready for later.
        PhotoFrame& frame = cell < std::ssize(_frames) ? *_frames[cell] : addFrame();
        frame.killTweens();
        // The integer division gives the row: on four columns, cell 5 is column 1 of row 1, with
        // its centre at (384, 384). The other values undo what touches did on an earlier board.
        frame.place({.at = {(cell % layout.cols + 0.5) * CELL, (cell / layout.cols + 0.5) * CELL},
                     .scale = 1,
                     .visible = false,
                     .touchable = true});
        const Bear& bear = _lineup.bears()[cell];
        frame.init(bear);
        frame.setCorrect(bear.isTarget());
        _frameLayer->addChild(_frames[cell]);
    }
}

void PlayGround::show() {
    for (int cell = 0; cell < _layout.cells(); ++cell) {
        _frames[cell]->setVisible(true);
        _frames[cell]->show();
    }
}

void PlayGround::hide() {
    for (int cell = 0; cell < _layout.cells(); ++cell) _frames[cell]->hide();
}

void PlayGround::onTouch(int cell) {
    PhotoFrame& frame = *_frames[cell];
    // Shut before anything is judged, so that no second touch counts during the delay.
    setTouchable(false);
    frame.setScale(1);
    frame.show();
    const bool right = frame.isCorrect();
    bubble(UPDATE_SCORE, {resultOf(right)});
    if (right) {
        // A found bear cannot be counted twice.
        frame.setTouchable(false);
        --_answers;
    } else {
        _round.after(RESULT_DELAY, [&frame] { frame.hide(); });
        ++_noWrong;
    }
    // The last touch gives the level's result: the count of answers reaches zero on a right touch,
    // and the limit of wrong ones on a wrong touch. With two answers, right, wrong, right wins,
    // and wrong, right, wrong loses. The board then stays shut.
    if (_answers <= 0 || _noWrong >= WRONG_TOUCHES) {
        _round.after(RESULT_DELAY, [this, right] { bubble(LEVEL_COMPLETE, {resultOf(right)}); });
    } else {
        _round.after(RESULT_DELAY, [this] { setTouchable(true); });
    }
}

void PlayGround::clearGame() {
    // Stops a pending result or reopening. The photos remain in `_frames` for the next `init`.
    _round.cancel();
    _frameLayer->removeChildren();
}

}  // namespace velko::scratchsniff
