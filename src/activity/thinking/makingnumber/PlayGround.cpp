/*
 * Lays out the scene and the operator buttons, moves the train and judges its answer. update
 * writes a board and places the train off the right edge, init drives it in, and CHECK_ANSWER from
 * the train leads to onCheckAnswer, which reports the result upwards. A drive-off can overlap the
 * next update, so _driveOff tells the other methods whether the train is still leaving.
 * _isLinkSelected is cleared with each new board and each operator set.
 */
#include "PlayGround.h"

#include <cmath>

#include "app/view/base/BaseDashBoard.h"
#include "app/view/base/BaseGame.h"
#include "engine/Engine.h"
#include "engine/input/Touch.h"
#include "engine/motion/Ease.h"

namespace velko::makingnumber {
namespace {

constexpr Point SIGN_AT{180, 0};
constexpr double CAVE_BACK_X = 36;
constexpr double CAVE_FRONT_RISE = 88;
constexpr double GROUND_OFFSET = 344;
constexpr double RAILROAD_OFFSET = 383;
constexpr double TRAIN_OFFSET_X = 280;
constexpr double TRAIN_OFFSET_Y = RAILROAD_OFFSET + 68;
constexpr Color FILLER_COLOR = 0x2E4B4D;
constexpr Seconds DRIVE_IN_TIME = 2s;
constexpr Seconds DRIVE_OFF_TIME = 1.5s;
constexpr double GAP_X = 80;
constexpr Point FIRST_BUTTON{30, 21};

// Half of what the dashboard and the scene leave free, rounded down; negative when the scene is
// taller than its room.
double gapBelow(double minHeight) {
    return std::floor((scaledHeight() - BaseDashBoard::BOARD_HEIGHT - minHeight) / 2);
}

}  // namespace

void ToolBox::build() {
    add<Image>({.touchable = false}, "tool_box");
    for (int i = 0; i < 4; ++i) {
        // Buttons stand in the order of the operator numbers, so operator 3 is at index 2, with x
        // = 30 + 80 · 2 = 190.
        const int operand = ADD_OPERAND + i;
        _buttons[i] = add<Node>({.at = {FIRST_BUTTON.x + GAP_X * i, FIRST_BUTTON.y}});
        const Size plate = _buttons[i]->add<Image>("tool_button")->size();
        _buttons[i]->add<Image>(
            {.at = {plate.width / 2, plate.height / 2}, .anchor = CENTER, .scale = 0.8, .touchable = false},
            operandTexture(operand));
        Node& button = *_buttons[i];
        listen(button, TOUCH_ENDED, [this, &button, operand](const Touch& touch) {
            if (button.localBounds().contains(touch.in(button))) onTap(operand);
        });
    }
}

Point ToolBox::buttonCenter(int operand) const {
    return _buttons.at(operand - ADD_OPERAND)->stageBounds().center();
}

// Only the train's boxes and links sound when tapped.
void ToolBox::onTap(int operand) {
    // Has to be read before clearSelection resets _operand, or a second tap on the same button
    // would select it again.
    const bool same = _operand == operand;
    clearSelection();
    if (same) return;
    // Selection and glow are set before the event, since a listener may call clearSelection while
    // handling it.
    _operand = operand;
    _buttons[operand - ADD_OPERAND]->setFilter(selectionGlow());
    emit(SELECT_OPERAND, operand);
}

void ToolBox::clearSelection() {
    if (_operand != NO_OPERAND) _buttons[_operand - ADD_OPERAND]->setFilter(std::nullopt);
    _operand = NO_OPERAND;
}

void PlayGround::build() {
    const auto sign = add<Image>({.at = SIGN_AT, .touchable = false}, "wood_sign");
    const Size signSize = sign->size();
    const auto caveBack = add<Image>({.at = {CAVE_BACK_X, signSize.height}, .touchable = false}, "cave_back");
    const auto ground = add<Image>({.at = {0, GROUND_OFFSET}, .touchable = false}, "texture_ground");
    ground->tile({stageRect().width, ground->texture().size().height});
    const auto rails = add<Image>({.at = {0, RAILROAD_OFFSET}, .touchable = false}, "texture_railroad");
    rails->tile({stageRect().width, rails->texture().size().height});
    // Added between the two cave pictures, so the train passes in front of the cave's back and
    // behind its front.
    _train = add<Train>();
    _train->setPosition({stageRect().width, TRAIN_OFFSET_Y});
    const auto caveFront =
        add<Image>({.at = {0, caveBack->y() - CAVE_FRONT_RISE}, .touchable = false}, "cave_front");
    _minHeight = std::max({caveFront->y() + caveFront->height(), rails->y() + rails->height(),
                           caveBack->y() + caveBack->height()});
    _sign = add<Text>({.at = {SIGN_AT.x, SIGN_AT.y + SIGN_TEXT_Y}, .touchable = false}, "",
                      TextStyle{.font = Font::bitmap,
                                .size = SIGN_FONT_SIZE,
                                .color = BLACK,
                                .box = {signSize.width, SIGN_TEXT_HEIGHT}});
    if (const double gap = gapBelow(_minHeight); gap > 0) {
        // Starts one unit higher and is one unit taller, so that no seam shows between scene and
        // filler.
        add<Quad>({.at = {0, _minHeight - 1}, .touchable = false}, Size{stageRect().width, gap + 1},
                  Color{FILLER_COLOR});
        addVerge(gap + 1);
    }
    listen(*_train, CHECK_ANSWER, [this](int answer) { onCheckAnswer(answer); });
}

// Grass and rocks on the ground below the rails, the deeper verge where the screen leaves room for it.
void PlayGround::addVerge(double fillerHeight) {
    // The taller picture is tried first; if neither fits the filler, the strip stays plain.
    for (const char* name : {"filler_verge_tall", "filler_verge"}) {
        if (texture(name).size().height > fillerHeight) continue;
        add<Image>({.at = {0, _minHeight - 1}, .touchable = false}, name);
        return;
    }
}

double PlayGround::fullHeight() const {
    return _minHeight + std::max(0.0, gapBelow(_minHeight));
}

double sceneY(const PlayGround& scene) {
    const double room = scaledHeight() - BaseDashBoard::BOARD_HEIGHT;
    if (room <= scene.minHeight()) return BaseDashBoard::BOARD_HEIGHT;
    // The filler takes half the spare room and the rest stays above: with 101 units to spare, 50
    // lie below the scene and 51 between it and the dashboard.
    return scaledHeight() - scene.fullHeight();
}

bool PlayGround::trainStands() const {
    // The place alone is not enough, as a drive-off starts from this very x.
    return _train->x() == TRAIN_OFFSET_X && !_driveOff.active();
}

void PlayGround::update(const Board& board) {
    _board = board;
    _sign->setText(std::to_string(board[3]));
    // A train on its way into the cave goes to the right once it is gone.
    if (!_driveOff.active()) _train->setX(stageRect().width);
    _train->reset({board[0], board[1], board[2]});
    _train->breathe();
    _isLinkSelected = false;
}

void PlayGround::init() {
    tween(*_train, DRIVE_IN_TIME).to(X, TRAIN_OFFSET_X).ease(ease::cubicOut);
}

void PlayGround::setOperand(int operand) {
    _isLinkSelected = false;
    _train->setOperand(operand);
}

// A right answer leaves for the cave; by the time it is gone the next problem may already be on the sign.
void PlayGround::onCheckAnswer(int answer) {
    // Any operators and any order of the boxes will do, as long as the result equals the target.
    if (answer != _board[3]) {
        bubble(LEVEL_COMPLETE, {FAIL});
        _train->reset({_board[0], _board[1], _board[2]});
        _isLinkSelected = false;
        return;
    }
    bubble(LEVEL_COMPLETE, {SUCCESS});
    // The callback reads _board when the drive ends, so a problem that update set in the meantime
    // is the one shown. The train's pivot is at its left, so x = −width takes it off the screen.
    _driveOff = tween(*_train, DRIVE_OFF_TIME).to(X, -_train->width()).ease(ease::cubicOut).then([this] {
        _train->setX(stageRect().width);
        _train->reset({_board[0], _board[1], _board[2]});
        _isLinkSelected = false;
    });
}

}  // namespace velko::makingnumber
