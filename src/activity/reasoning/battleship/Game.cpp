/*
 * Runs the match as a chain of timed steps: placing the ships, then turn after turn of aiming,
 * flight, explosion and result. `beginTurn` starts a side's turn, `shoot` and `playBomb` show the
 * shot, and the end of the bomb's clip calls `onBombAnimationEnd`, which settles it and passes the
 * turn. `_currTurn` also decides which field is under fire, so it must not change between the
 * aiming and the settling of a shot. Tweens and pauses of the turns belong to `_round`, which
 * `clearGame` cancels.
 */
#include "Game.h"

#include <algorithm>
#include <cmath>

#include "app/view/base/BaseDashBoard.h"
#include "engine/assets/Json.h"
#include "engine/display/Clip.h"
#include "engine/display/Effects.h"
#include "engine/display/Text.h"
#include "engine/input/Touch.h"
#include "engine/skeleton/Armature.h"
#include "engine/ui/Button.h"

namespace velko::battleship {
namespace {

constexpr std::string_view SOUND_FIRE = "sound_fire";
constexpr std::string_view SOUND_EXPLODE = "sound_explode";

constexpr std::string_view ANIM_ATTACK = "attack";
constexpr std::string_view ANIM_FIRE = "fire";

constexpr double BAR_HEIGHT = BaseDashBoard::BOARD_HEIGHT;
constexpr Size PANEL_SIZE{480, 360};
constexpr double PANEL_X = 720;
constexpr Borders PANEL_BORDERS{10, 10, 10, 10};
constexpr double GUIDE_WIDTH = 448;
constexpr Point GUIDE_MIDDLE{240, 90};
constexpr Color START_GLOW = 0x008000;
/// How far from the character's edge, and below its top, the cannon ball sets out.
constexpr double BALL_OUT = 30;
constexpr double BALL_DOWN = 10;
constexpr double BALL_TURNS = 2;
constexpr double EXPLOSION_FPS = 12;
constexpr double EXPLOSION_SCALE = 3;
constexpr double FIRE_FPS = 3;
constexpr double WHIRL_FPS = 12;
constexpr double WHIRL_SCALE = 2;
constexpr Seconds FIELD_FADE = 1s;
/// Between the steps of a turn.
constexpr Seconds PAUSE = 2 * Game::ANIM_TIME;

struct Texts {
    std::string guide;
    std::string start;
};

Texts readTexts() {
    const Json props = Json::parse(localizedChild(dataXML(), "props").text(), "props");
    return {props["guide"].text(), props["start"].text()};
}

/// The character readies its cannon.
void attack(Armature& character) {
    character.play(ANIM_ATTACK);
    character.nested("cannon").play("normal");
}

void fire(Armature& character) {
    character.play(ANIM_FIRE);
    character.nested("cannon").play("shoot");
}

}  // namespace

void Game::build() {
    const double height = scaledHeight();
    // The fields shrink to fit below the bar but never grow beyond their full size.
    _fieldScale = std::min(1.0, (height - BAR_HEIGHT) / FIELD_SIZE);
    const double side = FIELD_SIZE * _fieldScale;
    // The same gap lies left of, between and right of the two fields, but for the rounding.
    const double gap = std::floor((stageRect().width - 2 * side) / 3);
    const double top = BAR_HEIGHT + (static_cast<int>(height - BAR_HEIGHT - side) >> 1);
    _myFieldAt = {gap, top};
    _enemyFieldAt = {stageRect().width - gap - side, top};
    _fields = add<Node>();
    makeFields();
    addCharacters();
    // Both wait over the sea, so that the board's bounds are those of what shows.
    const Point waiting = _myFieldAt + Point{side, side} / 2;
    _cannonball = add<Armature>({.at = waiting, .visible = false, .touchable = false}, "cannonball");
    _cannonball->play("flame");
    _bomb = add<Clip>(
        {.at = waiting, .anchor = CENTER, .scale = EXPLOSION_SCALE, .visible = false, .touchable = false},
        "explosion", Playback{.fps = EXPLOSION_FPS, .loop = false, .playing = false});
    // Registered once, since the bomb outlives `clearGame`. The match goes on from here, not from
    // a timer.
    _bomb->listen(CLIP_ENDED, [this] {
        _bomb->setVisible(false);
        _bomb->stop();
        onBombAnimationEnd();
    });
    addPanel();
}

// Needs the positions and the scale that `build` works out first. New fields go into `_fields`, so
// they stay below the characters, and each new field needs its touch listener again. The gunner is
// replaced too, or it would aim by hits on the old sea.
void Game::makeFields() {
    _fields->removeChildren();
    _myField = _fields->add<BattleField>({.at = _myFieldAt, .scale = _fieldScale}, false);
    _enemyField = _fields->add<BattleField>(
        {.at = _enemyFieldAt, .scale = _fieldScale, .visible = false, .touchable = false}, true);
    _enemyField->listen(TOUCH_ENDED, [this](const Touch& touch) { onUserAttack(touch); });
    _gunner.emplace(rng());
}

void Game::addCharacters() {
    const double side = FIELD_SIZE * _fieldScale;
    const auto place = [&](std::string_view name, bool onTheLeft, Point& middle) {
        const auto character = add<Armature>({.alpha = 0, .touchable = false}, name);
        // The pose comes before the measuring, because the bounds depend on it.
        attack(*character);
        const Rect bounds = character->bounds();
        middle = bounds.center();
        const double x = onTheLeft ? bounds.width / 2 : stageRect().width - bounds.width / 2;
        // Puts the character's top edge at the field's middle: with a side of 400 and a height of
        // 100, its own middle lies 250 below the field's top and its top edge 200.
        const double y = _myFieldAt.y + (static_cast<int>(side + bounds.height) >> 1);
        character->setPosition(Point{x, y} - middle);
        return character;
    };
    _human = place("pirate", true, _humanMiddle);
    _computer = place("captain", false, _computerMiddle);
}

void Game::addPanel() {
    const Texts texts = readTexts();
    _instruction = add<Node>(
        {.at = {PANEL_X,
                BAR_HEIGHT + (static_cast<int>(scaledHeight() - BAR_HEIGHT - PANEL_SIZE.height) >> 1)}});
    _instruction->add<Image>({.touchable = false}, "workshop")->nineSlice(PANEL_SIZE, PANEL_BORDERS);
    _instruction->add<Text>(
        {.at = GUIDE_MIDDLE, .anchor = CENTER, .touchable = false}, texts.guide,
        TextStyle{
            .font = Font::label, .size = 32, .color = BLACK, .box = {GUIDE_WIDTH, 0}, .align = CENTER_LEFT});

    const auto face = make<Node>();
    const Texture plate = texture("btn_ok");
    face->add<Image>(plate);
    const auto label = face->add<Text>({.at = Rect{{}, plate.size()}.center(), .anchor = CENTER}, texts.start,
                                       TextStyle{.font = Font::label, .size = 40, .color = WHITE});
    label->setFilter(Filter::glow(START_GLOW, 8, 1, 3));
    _btnRotate = _instruction->add<Button>(texture("btn_rotate"));
    _btnPlay = _instruction->add<Button>(face);
    const double lowerMiddle = PANEL_SIZE.height * 3 / 4;
    // Splits the width left over by the buttons into three equal spaces, so that they stay
    // balanced whatever their textures measure.
    const double space = std::floor((PANEL_SIZE.width - _btnRotate->width() - _btnPlay->width()) / 3);
    _btnRotate->setPosition({space, lowerMiddle - _btnRotate->height() / 2});
    _btnPlay->setPosition(
        {PANEL_SIZE.width - space - _btnPlay->width(), lowerMiddle - _btnPlay->height() / 2});
    _btnRotate->listen(TRIGGERED, [this] { onRotateShip(); });
    _btnPlay->listen(TRIGGERED, [this] { onPlay(); });
}

// The panel's visibility is itself the state: `onPlay` hides it and `clearGame` shows it again.
bool Game::isPlacing() const {
    return _instruction->visible();
}

void Game::clearGame() {
    // Cancelled before the fields are replaced, so that no pending step of the old match acts on
    // the new ones.
    _round.cancel();
    makeFields();
    for (Armature* character : {_human.get(), _computer.get()}) {
        character->killTweens();
        character->setAlpha(0);
        attack(*character);
    }
    _cannonball->killTweens();
    _cannonball->setVisible(false);
    _bomb->setVisible(false);
    _bomb->stop();
    _currTurn = Side::player;
    _reported = {};
    _instruction->setVisible(true);
}

// Cell centres are in the field's unscaled units, hence the scaling before the field's position is
// added.
Point Game::cellPoint(const BattleField& field, Cell cell) const {
    return field.position() + BattleField::centerOf(cell) * _fieldScale;
}

Point Game::stagePointOf(const BattleField& field, Cell cell) const {
    return toStage(cellPoint(field, cell));
}

void Game::onRotateShip() {
    if (_myField->isBusy()) return playSound(SOUND_BEEP);
    _myField->rotateShip();
}

void Game::onPlay() {
    if (_myField->isBusy()) return playSound(SOUND_BEEP);
    _instruction->setVisible(false);
    _myField->setTouchable(false);
    _myField->start();
    _enemyField->start();
    // Tosses for the first turn; exactly 0.5 goes to the computer.
    _currTurn = rng().uniform() > 0.5 ? Side::player : Side::computer;
    playSound(SOUND_SHUFFLE);
    _enemyField->setVisible(true);
    _enemyField->setAlpha(0);
    // The first turn waits for the fade. Until `onPlayerTurn` the enemy field takes no touch.
    _round.tween(*_enemyField, FIELD_FADE).to(ALPHA, 1).then([this] { beginTurn(); });
}

void Game::beginTurn() {
    // Ends the chain if play has stopped during the pause.
    if (!isPlaying()) return;
    _currTurn == Side::player ? onPlayerTurn() : onComputerTurn();
}

// Only the field under fire is in view, beside the character who fires at it.
void Game::onPlayerTurn() {
    _round.tween(*_computer, ANIM_TIME).to(ALPHA, 0);
    _round.tween(*_myField, ANIM_TIME).to(ALPHA, 0);
    _round.tween(*_human, ANIM_TIME).to(ALPHA, 1);
    _round.tween(*_enemyField, ANIM_TIME).to(ALPHA, 1);
    attack(*_human);
    // Opens at once, while the fades are still running.
    _enemyField->setTouchable(true);
}

void Game::onUserAttack(const Touch& touch) {
    if (!_enemyField->touchable()) return;
    // Closed before anything else, so that a second tap cannot fire during the flight. A tap on a
    // cell already shot opens it again and costs no turn.
    _enemyField->setTouchable(false);
    // The touch is taken in the field's own units, so `_fieldScale` plays no part: 2.5 tiles from
    // the left is column 2.
    const Point at = touch.in(*_enemyField);
    const Cell cell{static_cast<int>(std::floor(at.x / TILE_SIZE)),
                    static_cast<int>(std::floor(at.y / TILE_SIZE))};
    if (_enemyField->sea().isShot(cell)) {
        _enemyField->setTouchable(true);
        return;
    }
    _enemyField->setTarget(cell);
    const Rect body = _human->bounds();
    shoot(*_human, {body.right() + BALL_OUT, body.y + BALL_DOWN}, -BALL_TURNS);
}

void Game::onComputerTurn() {
    _round.tween(*_human, ANIM_TIME).to(ALPHA, 0);
    _round.tween(*_enemyField, ANIM_TIME).to(ALPHA, 0);
    _round.tween(*_computer, ANIM_TIME).to(ALPHA, 1);
    _round.tween(*_myField, ANIM_TIME).to(ALPHA, 1);
    attack(*_computer);
    // Aims after 1 s, when the fades of 0.5 s are over, and fires 1 s later, which leaves the
    // player time to see the target.
    _round.after(PAUSE, [this] {
        const std::optional<Cell> target = _gunner->aim();
        if (!target) return;
        _myField->setTarget(*target);
        _round.after(PAUSE, [this] {
            const Rect body = _computer->bounds();
            shoot(*_computer, {body.x - BALL_OUT, body.y + BALL_DOWN}, BALL_TURNS);
        });
    });
}

// The target must be set on the field under fire beforehand, as the flight ends there. `turns`
// counts full rotations, and its sign gives the direction.
void Game::shoot(Armature& shooter, Point from, double turns) {
    playSound(SOUND_FIRE);
    fire(shooter);
    const BattleField& field = fieldUnderFire();
    _cannonball->setPosition(from);
    _cannonball->setRotation(0);
    _cannonball->setVisible(true);
    const Point to = cellPoint(field, field.target());
    _round.tween(*_cannonball, ANIM_TIME)
        .moveTo(to)
        .to(ROTATION, turns * 2 * PI)
        .ease(ease::linear)
        .then([this] {
            _cannonball->setVisible(false);
            playBomb();
        });
}

void Game::playBomb() {
    playSound(SOUND_EXPLODE);
    const BattleField& field = fieldUnderFire();
    _bomb->setPosition(cellPoint(field, field.target()));
    _bomb->setVisible(true);
    // One clip serves every shot and does not loop, so it must be rewound before it plays again.
    _bomb->setFrame(0);
    _bomb->play();
}

void Game::onBombAnimationEnd() {
    // Bound before the turn passes, since `fieldUnderFire` would then name the other field.
    BattleField& field = fieldUnderFire();
    const Cell cell = field.target();
    if (field.sea().at(cell) == Tile::ship) {
        field.resolve(cell);
        // Only the computer's hits, those on the player's field, are for the gunner to remember.
        if (&field == _myField.get()) _gunner->remember(cell);
        field.show(cell, make<Clip>("onfire", Playback{.fps = FIRE_FPS}));
        checkForLevelEnd();
        reportCounts(SUCCESS);
        return;
    }
    field.resolve(cell);
    const auto whirl = make<Clip>("whirl", Playback{.fps = WHIRL_FPS});
    whirl->setScale(WHIRL_SCALE);
    field.show(cell, whirl);
    // A miss passes the turn here; a hit does so in `checkForLevelEnd`.
    _currTurn = _currTurn == Side::player ? Side::computer : Side::player;
    _round.after(PAUSE, [this] { beginTurn(); });
    reportCounts(FAIL);
}

// Called after a hit. The counts are refreshed before `report`, because the final score is worked
// out from them: a win with 5 ship cells left pays 100 + 10 * 5 = 150. The result is the player's,
// so the computer's last hit is a `FAIL`. When the match ends, no further turn is scheduled.
void Game::checkForLevelEnd() {
    reportCounts(SUCCESS);
    if (_currTurn == Side::computer) {
        if (_myField->tilesUnderShips() == 0) return report(FAIL);
        _currTurn = Side::player;
    } else {
        if (_enemyField->tilesUnderShips() == 0) return report(SUCCESS);
        _currTurn = Side::computer;
    }
    _round.after(PAUSE, [this] { beginTurn(); });
}

void Game::reportCounts(Result result) {
    // Stored before `reportStep`, because the dashboard reads its numbers through `reported`.
    _reported = {_myField->tilesUnderShips(), _enemyField->tilesUnderShips()};
    reportStep(result);
}

}  // namespace velko::battleship
