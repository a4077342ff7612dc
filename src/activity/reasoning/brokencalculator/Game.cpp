/*
 * Runs a level in which numbered bombs sink while the player types sums to match them. prepare
 * clears the field and draws the plan, and init starts the timer that creates bombs. A new bomb
 * slides in first, counted in _sliding, and joins _bombs only afterwards, where frames sink it and
 * results can hit it. A hit and a landing both explode and remove the bomb, then ask whether the
 * level is over. The timers and slides belong to _round, so cancelling that stops them together.
 */
#include "Game.h"

#include <cmath>

#include "engine/display/Clip.h"
#include "engine/display/Image.h"

namespace velko::brokencalculator {
namespace {

constexpr double BOMB_SCALE = 0.75;
constexpr double BOMB_SPEED = 0.25;
constexpr double SPEED_INC = 0.1;
constexpr int NO_LANES = 5;
constexpr Seconds SLIDE_TIME = 0.5s;
constexpr Seconds LEVEL_END_AFTER = 1s;
constexpr double PANEL_LEFT = 768;
constexpr double PANEL_ALPHA = 0.3;
constexpr double LABEL_X = 384;
constexpr int GROUND_PENALTY = 5;
constexpr double EXPLOSION_FPS = 15;

std::vector<std::string> keysOf(const LevelPlan& plan) {
    // The three command keys come first, then the digits: a plan with digits 2 and 5 adds
    // "digit_2" and "digit_5".
    std::vector<std::string> keys{"key_clear", "key_run", "key_add"};
    for (const int digit : plan.digits) keys.push_back("digit_" + std::to_string(digit));
    return keys;
}

}  // namespace

void Game::build() {
    _targets.emplace(rng());
    // The order of adding is the drawing order: bombs pass behind the ground, explosions show in
    // front of it, and the panel and calculator lie over them all.
    _board = add<Node>({.touchable = false});
    _ground = add<Node>({.touchable = false});
    const Texture& groundTile = texture("texture_ground");
    // Tiles are laid until the stage width is covered, so the last one may reach past the right
    // edge.
    for (double x = 0; x < stageRect().width; x += groundTile.size().width) {
        _ground->add<Image>({.at = {x, 0}}, groundTile);
    }
    _ground->setY(scaledHeight() - groundTile.size().height);
    _blasts = add<Node>({.touchable = false});
    add<Quad>({.at = {PANEL_LEFT, 0}, .alpha = PANEL_ALPHA, .touchable = false},
              Size{stageRect().width - PANEL_LEFT, static_cast<double>(scaledHeight())}, WHITE);
    _calculator = add<Calculator>([this](const std::string& keyName) { onSelectKey(keyName); });
    _calculator->setPosition(
        {std::floor(PANEL_LEFT + (stageRect().width - PANEL_LEFT - _calculator->width()) / 2),
         std::floor((scaledHeight() - _calculator->height()) / 2)});
    eachFrame([this] { onEnterFrame(); });
}

double Game::groundTop() const {
    return _ground->y();
}

void Game::prepare(int /*level*/) {
    // Cancelled before the reset: a slide left from the last level would otherwise end later, take
    // _sliding from 0 to -1 and add its old bomb to the new list.
    _round.cancel();
    _calculator->setTouchable(false);
    clearGame();
    _entry.clear();
    _calculator->show("0");
    std::vector<int> lanes(NO_LANES);
    for (int lane = 0; lane < NO_LANES; ++lane) lanes[lane] = lane + 1;
    _tiles = Ring<int>(rng().shuffled(lanes));
    _plan = _targets->next(rng());
    _dropped = 0;
    _ending = false;
    // Needs the new _plan, as the keys on offer depend on its digits.
    _calculator->init(keysOf(_plan));
}

void Game::init(int /*level*/) {
    if (isInstruction()) {
        while (targetsLeft() > 0) onCreateBomb();
    } else {
        // The first bomb comes at once, because the timer would bring it only after a full
        // CREATION_TIME.
        onCreateBomb();
        _spawning = _round.every(CREATION_TIME, [this] { onCreateBomb(); });
    }
    _calculator->setTouchable(true);
}

void Game::stop() {
    BaseGame::stop();
    _round.cancel();
}

void Game::clearGame() {
    _board->removeChildren();
    _blasts->removeChildren();
    _bombs.clear();
    _sliding = 0;
}

void Game::onSelectKey(const std::string& keyName) {
    if (!isPlaying()) return;
    const std::string_view key = keyName;
    if (key.starts_with("digit_")) {
        // The last character is the digit: for "digit_7", '7' - '0' gives 7.
        _calculator->show(_entry.digit(key.back() - '0'));
    } else if (key == "key_clear") {
        _entry.clear();
        _calculator->show("0");
    } else if (key == "key_add") {
        // When add returns nothing, the display stays as it was.
        if (const auto sum = _entry.add()) _calculator->show(*sum);
    } else if (key == "key_run") {
        const int result = _entry.run();
        _calculator->show(std::to_string(result));
        onRun(result);
    }
}

void Game::onRun(int result) {
    // Searches from the newest bomb and stops at the first match, so one run removes one bomb even
    // if two carry the same number.
    for (auto bomb = _bombs.rbegin(); bomb != _bombs.rend(); ++bomb) {
        if ((*bomb)->number() != result) continue;
        emitStep(SUCCESS, std::nullopt);
        // A copy: the list it is taken from lets it go.
        const Ptr<Bomb> hit = *bomb;  // NOLINT(performance-unnecessary-copy-initialization)
        explode(*hit);
        removeBomb(hit);
        return checkForLevelEnd();
    }
    emitStep(FAIL, std::nullopt);
}

void Game::onCreateBomb() {
    // Only the timer stops: a level's end may already be under way on the same round.
    if (targetsLeft() == 0) return _spawning.cancel();
    const int number = _plan.targets[_dropped++];
    const int lane = _tiles.next();
    const auto bomb = _board->add<Bomb>({.at = {lane * TILE_SIZE, 0}, .scale = BOMB_SCALE});
    bomb->init(number);
    // Adds up to SPEED_INC in steps of a hundredth: a draw of 0.47 gives 4.7, rounded to 5, so
    // 0.25 + 0.05 = 0.3 units per frame.
    bomb->vy = BOMB_SPEED + std::round(rng().uniform() * SPEED_INC * 100) / 100;
    if (isInstruction()) {
        // The count already includes this bomb, so the first has k = 1 and hangs one bomb height
        // above the middle, the second hangs at the middle, and so on in two rows.
        const int k = static_cast<int>(_board->children().size());
        bomb->setY(scaledHeight() / 2.0 - (k % 2) * bomb->height());
        _bombs.push_back(bomb);
        return;
    }
    // While it slides, the bomb is not in _bombs: it can't be hit and onEnterFrame doesn't move
    // it, but this count keeps the level open for it.
    ++_sliding;
    // From just above the top edge it slides in by its height and sinks from there, so that it lasts as long
    // on every screen. Its number then shows just below the dashboard; the rest of it sinks into view.
    _round.tween(*bomb, SLIDE_TIME).by(Y, bomb->height()).then([this, bomb] {
        --_sliding;
        _bombs.push_back(bomb);
    });
}

void Game::onEnterFrame() {
    // The tutorial's bombs hang still until they are hit.
    if (!isPlaying() || isInstruction()) return;
    // Goes backwards, so that removing bomb i does not make the loop skip another.
    for (int i = std::ssize(_bombs) - 1; i >= 0; --i) {
        // The copy keeps the bomb alive once it is out of the list, and removeBomb needs a pointer
        // that is not an element of _bombs.
        const Ptr<Bomb> bomb = _bombs[i];
        bomb->setY(bomb->y() + bomb->vy);
        if (bomb->y() < groundTop()) continue;
        emitStep(FAIL, -GROUND_PENALTY);
        // The explosion takes its place from the bomb, so it comes before the removal.
        explode(*bomb);
        removeBomb(bomb);
        checkForLevelEnd();
    }
}

void Game::explode(const Bomb& bomb) {
    Clip& blast = *_blasts->add<Clip>({.at = bomb.position(), .anchor = CENTER}, "explosion_",
                                      Playback{.fps = EXPLOSION_FPS, .loop = false});
    blast.listen(CLIP_ENDED, [&blast] { blast.dispose(); });
}

void Game::removeBomb(const Ptr<Bomb>& bomb) {
    // Callers pass a Ptr of their own: erasing shifts the elements of _bombs, and a reference to
    // one of them could change during the comparison.
    std::erase(_bombs, bomb);
    bomb->dispose();
}

void Game::checkForLevelEnd() {
    // A bomb still sliding in is still to come: the level waits for it.
    if (_ending || !_bombs.empty() || targetsLeft() > 0 || _sliding > 0) return;
    // Set before the delay, so that a further check in that time can't schedule a second report.
    _ending = true;
    _round.after(LEVEL_END_AFTER, [this] {
        setPlaying(false);
        _round.cancel();
        report(SUCCESS);
    });
}

void Game::emitStep(Result result, std::optional<int> points) {
    // LABEL_X is half of PANEL_LEFT, which centres the score label over the lanes. Without points
    // the score is left unset; a landing passes -5.
    emit(UPDATE_SCORE, {.result = result, .score = points, .at = toStage({LABEL_X, scaledHeight() / 2.0})});
}

}  // namespace velko::brokencalculator
