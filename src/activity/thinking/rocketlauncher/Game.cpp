/*
 * Plays the battle as a chain of callbacks: the start button drops the rockets, the landing of the
 * last one draws the side that begins, and each turn ends in a check that either hands over or
 * cheers the winner and reports. The rockets are made once and reused from level to level;
 * `_rockets` lists those left in the battle. Drops, flights, turns and waits run in `_round`, so
 * cancelling it breaks the chain wherever it stands. The player's input is closed while a rocket
 * flies.
 */
#include "Game.h"

#include <algorithm>
#include <cmath>

#include "app/view/base/BaseDashBoard.h"
#include "app/view/base/GameFolder.h"
#include "engine/assets/Json.h"
#include "engine/display/Clip.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"
#include "engine/input/Touch.h"
#include "engine/skeleton/Armature.h"
#include "engine/ui/Button.h"

namespace velko::rocketlauncher {
namespace {

constexpr std::string_view SOUND_LAUNCH = "sound_launch";
constexpr std::string_view SOUND_EXPLOSION = "sound_explosion";
constexpr std::string_view ANIM_ATTACK = "attack";
constexpr std::string_view ANIM_WIN = "win";

constexpr double BAR_HEIGHT = BaseDashBoard::BOARD_HEIGHT;
constexpr double ROW1_START_X = 55;
constexpr double ROW2_START_X = 156;
constexpr double GAP_X = 195;
/// The rows' feet below the base line, which lies this far above the bottom of the screen. The front row
/// stands on the bottom edge itself, so that its fins show whole.
constexpr double ROW_BASE = 160;
constexpr double ROW1_GAP_Y = 82;
constexpr double ROW2_GAP_Y = ROW_BASE;
constexpr double FONT_SIZE = 48;
constexpr Color PANEL_TEXT = 0xFFFF00;
constexpr Color PANEL_OUTLINE = 0x1A1446;
constexpr double BUTTON_GAP = 10;
constexpr double DONE_PANEL_Y = BAR_HEIGHT + 10;
constexpr double PULSE_SCALE = 0.8;
constexpr Seconds PULSE_TIME = 1s;
constexpr Seconds DROP_TIME = 1s;
constexpr Seconds DROP_EACH = 0.05s;
constexpr double FLIGHT_SCALE = 0.5;
/// How far above its foot a rocket's exhaust hangs.
constexpr double NOZZLE = 8;
constexpr double FLAME_FPS = 16;
constexpr double EXPLOSION_FPS = 12;
constexpr double EXPLOSION_SCALE = 4;
/// From the start of the computer's turn to its count, and from the winner's cheer to the result.
constexpr Seconds PAUSE = 2 * Game::ANIM_TIME;

struct Texts {
    std::string instruction;
    std::string done;
};

Texts readTexts() {
    const Json props = Json::parse(localizedChild(dataXML(), "props").text(), "props");
    return {props["instruction"].text(), props["done"].text()};
}

// Rounds down, so that places worked out from odd sizes stay whole: half of 205 is 102.
double half(double size) {
    return std::floor(size / 2);
}

/// Where rocket `i` of the thirteen stands: the back row from the left, then the front row in its gaps.
Point footOf(int i) {
    // The back row runs from x 55 to 55 + 6 * 195 = 1225. Rocket 7 opens the front row at 156,
    // about midway between rockets 0 and 1 at 55 and 250.
    const double base = scaledHeight() - ROW_BASE;
    if (i < Game::NUM_ROW1) return {ROW1_START_X + GAP_X * i, base + ROW1_GAP_Y};
    return {ROW2_START_X + GAP_X * (i - Game::NUM_ROW1), base + ROW2_GAP_Y};
}

}  // namespace

int computerSalvo(int standing, Random& random) {
    if (standing <= Game::MAX_LAUNCH) return standing;
    return random.between(1, Game::MAX_LAUNCH);
}

void Game::build() {
    add<Quad>({.alpha = 0, .touchable = false}, stageRect().size());
    _items = add<Node>();
    _symbols = add<Node>();

    std::vector<Texture> pictures = textures("rocket_");
    if (pictures.empty()) throw DataError("the game has no rocket pictures");
    // The shuffled pictures are dealt out in turn and repeat only once all are used: with five,
    // rockets 0, 5 and 10 look alike. The check above also keeps the remainder below from dividing
    // by zero.
    rng().shuffle(pictures);
    for (int i = 0; i < NUM_ROCKETS; ++i) {
        const auto rocket = make<Image>(pictures[i % pictures.size()]);
        rocket->setAnchor(BOTTOM_CENTER);
        rocket->listen(TOUCH_ENDED, [this, &image = *rocket](const Touch& touch) {
            if (touch.isOver(image)) onRocketTouch(image);
        });
        // The pool is filled only here and does not shrink, so the plain references that listeners
        // and flights keep to a rocket stay good after it has left `_rockets`.
        _rocketPool.push_back(rocket);
    }
    addPlanetsAndShips();

    const Texts texts = readTexts();
    _howToPlay = addPanel(texts.instruction, "play_button", _startButton);
    _howToPlay->setAnchor(CENTER);
    _howToPlay->setPosition({stageCenter().x, half(scaledHeight())});
    _playerDone = addPanel(texts.done, "finish_button", _finishButton);
    _playerDone->setAnchor(TOP_CENTER);
    _playerDone->setPosition({stageCenter().x, DONE_PANEL_Y});
    _startButton->listen(TRIGGERED, [this] { startNewLevel(); });
    _finishButton->listen(TRIGGERED, [this] { onPlayerDone(); });

    _bomb =
        _symbols->add<Clip>({.at = stageCenter(),
                             .anchor = CENTER,
                             .scale = EXPLOSION_SCALE,
                             .visible = false,
                             .touchable = false},
                            "explosion_", Playback{.fps = EXPLOSION_FPS, .loop = false, .playing = false});
    _bomb->listen(CLIP_ENDED, [this] {
        _bomb->setVisible(false);
        _bomb->stop();
    });
}

void Game::addPlanetsAndShips() {
    _myPlanet = _items->add<Image>({.touchable = false}, "planet_earth");
    const Size earth = _myPlanet->texture().size();
    _myPlanet->place({.at = {half(earth.width), BAR_HEIGHT + half(earth.height)}, .anchor = CENTER});
    _enemyPlanet = _items->add<Image>({.touchable = false}, "planet_mars");
    const Size mars = _enemyPlanet->texture().size();
    _enemyPlanet->place(
        {.at = {stageRect().width - half(mars.width), BAR_HEIGHT + half(mars.height)}, .anchor = CENTER});

    // A ship's origin is the middle of its width, so that it stands beside its planet.
    _myShip = _items->add<Armature>({.alpha = 0, .visible = false, .touchable = false}, "dog");
    // The attack animation is set before the bounds are read, so the ship is placed by the size it
    // has in it.
    _myShip->play(ANIM_ATTACK);
    const Rect dog = _myShip->bounds();
    _myShip->setPosition({earth.width + half(dog.width), 0.75 * dog.height});
    _enemyShip = _items->add<Armature>({.alpha = 0, .visible = false, .touchable = false}, "alien");
    _enemyShip->play(ANIM_ATTACK);
    const Rect alien = _enemyShip->bounds();
    // Half of both widths together sets the ship's edge against the planet's: with widths of 200
    // and 100, its middle lies 150 left of the planet's middle.
    _enemyShip->setPosition({_enemyPlanet->x() - half(mars.width + alien.width), 0.75 * alien.height});
}

// Yellow words with their button below, which pulses while the panel waits.
Ptr<Node> Game::addPanel(const std::string& text, const std::string& button, Ptr<Button>& made) {
    const auto panel = _symbols->add<Node>({.visible = false});
    const auto words = panel->add<Text>(
        {.touchable = false}, text,
        TextStyle{.font = Font::bitmap, .size = FONT_SIZE, .color = PANEL_TEXT, .outline = PANEL_OUTLINE});
    const Rect box = words->bounds();
    made = panel->add<Button>(texture(button));
    made->setAnchor(CENTER);
    made->setPosition({box.x + half(box.width), box.bottom() + half(made->height()) + BUTTON_GAP});
    return panel;
}

void Game::prepare(int /*level*/) {
    // Comes first, so that no wait or flight left from the last battle can start a turn behind the
    // start panel.
    _round.cancel();
    for (const auto& rocket : _rocketPool) putAway(*rocket);
    _rockets.clear();
    setPlaying(false);
    _playerDone->setVisible(false);
    _howToPlay->setVisible(true);
    for (Button* button : {_startButton.get(), _finishButton.get()}) {
        // The pulse of an earlier level is still running, as it repeats for ever; it is ended and
        // the size restored, so that pulses do not pile up or start from a shrunken button.
        button->killTweens();
        button->setScale(1);
        tween(*button, PULSE_TIME).scaleTo(PULSE_SCALE).yoyo(FOREVER);
    }
}

void Game::init(int /*level*/) {
    setPlaying(false);
}

void Game::stop() {
    BaseGame::stop();
    for (const auto& rocket : _rocketPool) {
        // Rockets at rest stay on the screen. One still dropping, or the player's in flight, is
        // listed but moving; those of the computer's salvo have already left the list, even before
        // they set off. Both kinds are put away. The loop must run before `_round` is cancelled,
        // since a cancelled rocket would no longer count as moving.
        const bool standing = std::ranges::find(_rockets, rocket) != _rockets.end();
        if (standing && !rocket->isTweening()) continue;
        putAway(*rocket);
        std::erase(_rockets, rocket);
    }
    _round.cancel();
    _bomb->setVisible(false);
    _bomb->stop();
}

void Game::clearGame() {
    _round.cancel();
    for (const auto& rocket : _rocketPool) putAway(*rocket);
    _rockets.clear();
    for (Armature* ship : {_myShip.get(), _enemyShip.get()}) {
        // The winner's fade runs outside `_round`, so the cancel above does not reach it.
        ship->killTweens();
        ship->setAlpha(0);
    }
    _playerDone->setVisible(false);
    _bomb->setVisible(false);
    _bomb->stop();
}

// The exhaust is a child of the rocket and goes with its children. The rocket itself lives on in
// the pool, ready for the next level.
void Game::putAway(Image& rocket) {
    rocket.killTweens();
    rocket.removeChildren();
    rocket.removeFromParent();
}

void Game::ignite(Image& rocket) {
    const Size size = rocket.texture().size();
    rocket.add<Clip>(
        {.at = {half(size.width), size.height - NOZZLE}, .anchor = TOP_CENTER, .touchable = false}, "flame_",
        Playback{.fps = FLAME_FPS});
}

void Game::startNewLevel() {
    // A second press finds the panel hidden and does nothing; otherwise the rockets would be
    // listed twice.
    if (!_howToPlay->visible()) return;
    _howToPlay->setVisible(false);
    playSound(SOUND_SHUFFLE);
    placeRockets();
}

void Game::placeRockets() {
    for (int i = 0; i < NUM_ROCKETS; ++i) {
        Image& rocket = *_rocketPool[i];
        // The last flight may have left the rocket on its side and at half size.
        rocket.setRotation(0);
        rocket.setScale(1);
        _rockets.push_back(_rocketPool[i]);
        _items->addChild(_rocketPool[i]);
        const Point foot = footOf(i);
        rocket.setPosition({foot.x, -rocket.height()});
        // Each rocket starts 0.05 s after the one before, so the last sets off at 0.6 s and lands
        // at 1.6 s. All others are down by then, which is why its landing opens the first turn.
        Tween& drop = _round.tween(rocket, DROP_TIME).to(Y, foot.y).delay(DROP_EACH * i);
        if (i == NUM_ROCKETS - 1) {
            drop.then([this] { rng().uniform() > 0.5 ? onPlayerTurn() : onComputerTurn(); });
        }
    }
}

void Game::bringForward(Armature& ship, Armature& other) {
    // The ships are built hidden, and here each becomes visible on its first turn; from then on
    // only its alpha brings it in and out. Playing the attack again also replaces a cheer from the
    // last battle.
    ship.setAlpha(0);
    ship.setVisible(true);
    ship.play(ANIM_ATTACK);
    _round.tween(other, ANIM_TIME).to(ALPHA, 0);
    _round.tween(ship, ANIM_TIME).to(ALPHA, 1);
}

void Game::onPlayerTurn() {
    _currTurn = Side::player;
    bringForward(*_myShip, *_enemyShip);
    // The done panel appears only after a rocket has burst, so the player cannot pass a turn
    // without firing.
    _playerLaunched = 0;
    setPlaying(true);
}

void Game::onRocketTouch(Image& rocket) {
    if (!isPlaying() || _currTurn != Side::player) return;
    if (std::ranges::find(_rockets, &rocket, &Ptr<Image>::get) == _rockets.end()) return;
    _playerDone->setVisible(false);
    setPlaying(false);
    reportStep(SUCCESS);
    playSound(SOUND_LAUNCH);
    ++_playerLaunched;

    rocket.bringToFront();
    // Read while the rocket still stands upright at full size, before the flight turns and shrinks
    // it. The second leg stops this far short of the planet's middle.
    const double length = rocket.width();
    ignite(rocket);
    const Point target = _enemyPlanet->position();
    // The steps follow one another: half a second to the middle of the stage at the planet's
    // height, half a second across to the planet, then the burst. The rocket leaves `_rockets`
    // only at the burst, and before `onPlayerFinish`, which looks at whether any are left.
    Timeline& flight = _round.timeline();
    flight.add(rocket, ANIM_TIME)
        .moveTo({stageCenter().x, target.y})
        .scaleTo(FLIGHT_SCALE)
        .to(ROTATION, PI / 2);
    flight.add(rocket, ANIM_TIME).to(X, target.x - length).ease(ease::quadIn);
    flight.call([this, &rocket] {
        explodeAt(*_enemyPlanet);
        putAway(rocket);
        std::erase_if(_rockets, [&rocket](const Ptr<Image>& standing) { return standing.get() == &rocket; });
        onPlayerFinish();
    });
}

// Once a rocket has burst, the player fires another or says that the turn is done; the third ends it.
void Game::onPlayerFinish() {
    if (_playerLaunched >= MAX_LAUNCH || _rockets.empty()) return checkForLevelEnd();
    _playerDone->setVisible(true);
    setPlaying(true);
}

void Game::onPlayerDone() {
    // A press that comes after the panel has been hidden must not end the turn a second time.
    if (_currTurn != Side::player || !_playerDone->visible()) return;
    if (_playerLaunched == 0) return playSound(SOUND_WRONG);
    setPlaying(false);
    _playerDone->setVisible(false);
    checkForLevelEnd();
}

void Game::onComputerTurn() {
    _currTurn = Side::computer;
    setPlaying(false);
    bringForward(*_enemyShip, *_myShip);
    _round.after(PAUSE, [this] { attackUser(); });
}

// The whole salvo is picked at once and leaves the standing rockets; each rocket sets off half a second
// more after the one before it has burst.
void Game::attackUser() {
    const int count = computerSalvo(static_cast<int>(_rockets.size()), rng());
    const Point target = _myPlanet->position();
    Timeline& salvo = _round.timeline();
    for (int n = 0; n < count; ++n) {
        const auto picked = _rockets.begin() + rng().below(_rockets.size());
        // Refers to the image and not to its place in the list, which the next line erases.
        Image& rocket = **picked;
        _rockets.erase(picked);
        rocket.bringToFront();
        const double length = rocket.width();
        // The wait grows with `n`: the first rocket sets off at once and bursts at 1 s, the second
        // flies from 1.5 s to 2.5 s, the third from 3.5 s to 4.5 s.
        if (n > 0) salvo.wait(ANIM_TIME * n);
        salvo.call([this, &rocket] {
            playSound(SOUND_LAUNCH);
            ignite(rocket);
        });
        salvo.add(rocket, ANIM_TIME)
            .moveTo({stageCenter().x, target.y})
            .scaleTo(FLIGHT_SCALE)
            .to(ROTATION, -PI / 2);
        salvo.add(rocket, ANIM_TIME).to(X, target.x + length).ease(ease::quadIn);
        salvo.call([this, &rocket] {
            explodeAt(*_myPlanet);
            putAway(rocket);
        });
    }
    salvo.call([this] { checkForLevelEnd(); });
}

void Game::explodeAt(const Image& planet) {
    playSound(SOUND_EXPLOSION);
    // One clip serves both planets, so a burst still under way is stopped before it moves.
    _bomb->stop();
    _bomb->setPosition(planet.position());
    _bomb->bringToFront();
    _bomb->setVisible(true);
    _bomb->play();
}

void Game::checkForLevelEnd() {
    // `_currTurn` still names the side that has just fired, so an empty list means that this side
    // fired the last rocket and wins. If the player leaves three standing, the computer fires all
    // three and wins here.
    if (!_rockets.empty()) return _currTurn == Side::player ? onComputerTurn() : onPlayerTurn();
    (_currTurn == Side::player ? *_myShip : *_enemyShip).play(ANIM_WIN);
    _round.after(PAUSE, [this] { notifyResult(); });
}

// The winner's fade belongs to the game rather than to the battle, so that a board prepared at once, as the
// tutorial does after a loss, lets it finish.
void Game::notifyResult() {
    tween(_currTurn == Side::player ? *_myShip : *_enemyShip, ANIM_TIME).to(ALPHA, 0);
    report(_currTurn == Side::player ? SUCCESS : FAIL);
}

}  // namespace velko::rocketlauncher
