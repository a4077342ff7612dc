/*
 * Runs levels in which the bird must catch the insects of one kind and avoid the others. prepare()
 * sets a level out, init() brings the bird in, and update() then flies the creatures and looks for
 * a catch. A catch stops play: collect() cages a target, and bumpInto() knocks a wrong insect
 * back. Play resumes only when their tweens end, and filling the last cage ends the level.
 */
#include "Game.h"

#include <algorithm>
#include <numeric>

#include "activity/common/Areas.h"
#include "engine/input/Touch.h"

namespace velko::insectcatcher {
namespace {

constexpr int NUM_CAGES = 3;
constexpr Seconds ANIM_TIME = 0.5s;

std::vector<int> allTypes() {
    std::vector<int> types(Insect::INSECT_TYPES);
    std::iota(types.begin(), types.end(), 1);
    return types;
}

/// The middles of all the cells that fit on the screen.
std::vector<Point> allTiles() {
    std::vector<Point> tiles;
    // Counts from 1 so that row * TILE_SIZE is the row's lower edge; a row that would be cut off
    // is left out.
    for (int row = 1; row * TILE_SIZE <= scaledHeight(); ++row) {
        for (int col = 1; col * TILE_SIZE <= stageRect().width; ++col) {
            tiles.push_back(Point{col - 0.5, row - 0.5} * TILE_SIZE);
        }
    }
    return tiles;
}

}  // namespace

std::vector<Game::Level> Game::readLevels() {
    std::vector<Level> levels;
    for (const XmlNode element : dataXML().children("level")) {
        const Json level = Json::parse(element.text(), "a level");
        levels.push_back({level["enemyTypes"].as<int>(), level["numEnemies"].as<int>()});
        // One kind is the target, so the enemies can take at most all the others.
        if (levels.back().enemyTypes >= Insect::INSECT_TYPES) throw DataError("too many kinds of insects");
    }
    if (levels.empty()) throw DataError("there are no levels");
    return levels;
}

void Game::build() {
    _targetList = Ring{rng().shuffled(allTypes())};
    _tileList = Ring{rng().shuffled(allTiles())};

    addTouchCatcher(*this);
    _plate = add<Image>({.at = belowDashboard().origin()}, "board");
    for (Point at = _plate->bounds().at(BOTTOM_LEFT); _cages.size() < NUM_CAGES;) {
        _cages.push_back(add<Cage>({.at = at}));
        at.y += _cages.back()->height();
    }
    _playArea = add<Node>();
    // Not in the tree yet: prepare() adds the bird after clearGame() has emptied the play area.
    _bird = make<Bird>();

    eachFrame([this] { update(); });
    listen(TOUCH_ENDED, [this](const Touch& touch) {
        if (isPlaying()) _bird->steer(touch.in(*this), _level);
    });
}

void Game::prepare(int level) {
    clearGame();
    _level = level;
    _bird->setRotation(0);
    _bird->setPosition({stageCenter().x, -_bird->height()});
    _playArea->addChild(_bird);

    _targetInsect = add<Insect>({.at = _plate->bounds().center()}, _targetList.next());
    // As many targets as cages, so the last one caught fills the last cage.
    addInsects(_targetInsect->type(), NUM_CAGES);
    // Levels past the last entry repeat it: with 5 entries, level 7 uses index 4.
    const auto [enemyTypes, numEnemies] = _levels[std::min<std::size_t>(level, _levels.size()) - 1];
    // A copy, so that drawing enemies leaves the order of later targets alone. It goes on behind
    // the target and, with fewer draws than kinds, never comes back to it.
    Ring<int> enemies = _targetList;
    for (int i = 0; i < enemyTypes; ++i) addInsects(enemies.next(), numEnemies);
}

void Game::addInsects(int type, int count) {
    for (int i = 0; i < count; ++i) {
        _insectList.push_back(_playArea->add<Insect>({.at = _tileList.next()}, type));
        _insectList.back()->fly();
    }
}

void Game::init(int /*level*/) {
    // Until the bird is back in the middle.
    setPlaying(false);
    _moves.tween(*_bird, ANIM_TIME).moveTo(stageCenter()).then([this] { setPlaying(true); });
}

void Game::stop() {
    // Without the cancel, the end of a running tween could set the game playing again.
    _moves.cancel();
    setPlaying(false);
}

void Game::clearGame() {
    stop();
    _playArea->removeChildren();
    _insectList.clear();
    for (const auto& cage : _cages) cage->release();
    if (_targetInsect) _targetInsect->removeFromParent();
}

void Game::update() {
    if (!isPlaying()) return;
    _bird->flyOn();
    for (const auto& insect : _insectList) insect->flyOn();

    const auto caught = std::ranges::find_if(_insectList, [this](const Ptr<Insect>& insect) {
        return distance(insect->position(), _bird->position()) <= CATCH_CRITERIA;
    });
    if (caught == _insectList.end()) return;
    setPlaying(false);
    const bool right = isTarget(**caught);
    playSound(right ? SOUND_CORRECT : SOUND_WRONG);
    right ? collect(*caught) : bumpInto(**caught);
    reportStep(resultOf(right));
}

// By value: it may be one of `_insectList`, which it leaves.
void Game::collect(Ptr<Insect> insect) {  // NOLINT(performance-unnecessary-value-param)
    std::erase(_insectList, insect);
    // There is an empty cage, since only targets come here and the level ends with the third.
    Cage& cage = **std::ranges::find_if(_cages, &Cage::isEmpty);
    const auto lockUp = [this, &cage, insect] {
        cage.hold(insect);
        // Cages fill from first to last, so the last one tells whether all are full.
        if (_cages.back()->isEmpty()) return setPlaying(true);
        clearGame();
        report(SUCCESS);
    };
    _moves.tween(*insect, ANIM_TIME).moveTo(cage.bounds().center()).to(ROTATION, 2 * PI).then(lockUp);
}

void Game::bumpInto(Insect& insect) {
    // One tile against its flight on both axes: a velocity of (3, -2) sends it left and down.
    const auto against = [](double speed) { return speed > 0 ? -TILE_SIZE : TILE_SIZE; };
    _moves.tween(insect, ANIM_TIME).moveBy({against(insect.velocity().x), against(insect.velocity().y)});
    _moves.tween(*_bird, ANIM_TIME).moveTo(stageCenter()).to(ROTATION, -2 * PI).then([this] {
        setPlaying(true);
    });
}

}  // namespace velko::insectcatcher
