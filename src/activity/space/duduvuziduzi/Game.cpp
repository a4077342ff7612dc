/*
 * Plays a memory round: a spotlight grows, figures fade in and out, and the player touches where
 * the condor was and may then have to pick a symbol. init() starts a round and schedules reveal()
 * and, outside the tutorial, conceal(); from there _currState decides which touches count, and
 * checkForLevelEnd() emits the outcome. Timers and tweens of a round belong to _round, so
 * cancelling it stops them together. Images are made once and reused, which is why each showing
 * resets them.
 */
#include "Game.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "app/controller/SoundManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Shape.h"
#include "engine/input/Touch.h"
#include "engine/motion/Ease.h"

namespace velko::duduvuziduzi {
namespace {

constexpr Point C{640, 480};
constexpr Size FIELD{1280, 960};
constexpr int BASE_RADIUS = 200;
constexpr int RADIUS_INC = 30;
constexpr int NO_SPLITS = 12;
constexpr Seconds REVEAL_TIME = 1s;
constexpr Seconds FADE_IN = 0.5s;
constexpr Seconds FADE_OUT = 0.2s;
constexpr double DARKNESS = 0.75;
constexpr double DISC_RADIUS = 50;
constexpr double BUTTON_SIZE = 80;
constexpr double SCORE_SIZE = 48;
constexpr Color SCORE_COLOR = 0xFFFF00;
constexpr int GROWTH_FRAMES = 30;
constexpr double PI = std::numbers::pi;

// For 3 this gives 0, 0, 1, 1, 2, 2, so each symbol comes up twice in one pass of the order.
std::vector<int> twiceEach(int count) {
    std::vector<int> indices;
    for (int i = 0; i < count; ++i) indices.insert(indices.end(), {i, i});
    return indices;
}

}  // namespace

int Game::pointsFor(double distance) {
    // The distance is rounded first and the points are cut to a whole number: 0 away gives 10, 12
    // gives 7, 45 gives 1. From 46 on the result is already 0, though the radius is 50.
    const long d = std::lround(distance);
    return d < EFFECTIVE_RADIUS ? static_cast<int>((EFFECTIVE_RADIUS - d) * 2 / 10) : 0;
}

void Game::build() {
    const auto background = add<Node>();
    background->add<Image>({.touchable = false}, "main_bg");
    _bg = background->add<Quad>({.alpha = DARKNESS}, FIELD, BLACK);
    // A bright copy of the landscape lies over the darkened one and is masked to the spotlight's
    // circle. It takes no touches, so they reach _bg beneath it.
    _highlight = background->add<Image>({.visible = false, .touchable = false}, "main_bg");
    _symbolBG = add<Image>({.at = C, .anchor = CENTER, .alpha = 0, .touchable = false}, "symbol_disc");
    _hitScope = add<Image>({.anchor = CENTER, .alpha = 0, .touchable = false}, "icon_scope");
    _itemContainer = add<Node>({.touchable = false});
    _symbolContainer = add<Node>({.visible = false});

    _condor = make<Image>("icon_condor");
    _condor->setAnchor(CENTER);
    _symbolNames = assets().textureNames("icon_fruit");
    for (const std::string& name : _symbolNames) {
        const auto symbol = make<Image>(name);
        symbol->setAnchor(CENTER);
        _symbols.push_back(symbol);
    }
    for (const std::string& name : assets().textureNames("icon_dummy")) {
        const auto dummy = make<Image>(name);
        dummy->setAnchor(CENTER);
        _dummies.push_back(dummy);
    }
    for (int i = 0; i < std::ssize(_symbolNames); ++i) {
        const auto face = make<Node>();
        face->add<Quad>({.alpha = 0}, Size{BUTTON_SIZE, BUTTON_SIZE});
        face->add<Shape>()->fill(Path::circle({BUTTON_SIZE / 2, BUTTON_SIZE / 2}, BUTTON_SIZE / 2),
                                 {.color = WHITE});
        face->add<Image>({.at = {BUTTON_SIZE / 2, BUTTON_SIZE / 2}, .anchor = CENTER, .tint = BLACK},
                         _symbolNames[i]);
        // Buttons stand 72 degrees apart, so five close the circle. With y pointing down, the
        // fifth, at 270 degrees, is at the top.
        const double angle = (72.0 * i - 18) * PI / 180;
        const auto button =
            _symbolContainer->add<Button>({.at = {BUTTON_SIZE * std::cos(angle) - BUTTON_SIZE / 2,
                                                  BUTTON_SIZE * std::sin(angle) - BUTTON_SIZE / 2}},
                                          face);
        listen(*button, TRIGGERED, [this, name = _symbolNames[i]] { onSelectSymbol(name); });
        _buttons.push_back(button);
    }
    // The pivot is taken once the buttons are in, since it depends on their bounds; the ring later
    // turns about it.
    _symbolContainer->setPivot(_symbolContainer->localBounds().center());
    _symbolContainer->setPosition(C);

    std::vector<int> sectors(NO_SPLITS);
    std::iota(sectors.begin(), sectors.end(), 0);
    // The sectors are shuffled once and dealt in turn, so the first twelve condors stand in twelve
    // different ones.
    _splits = Ring<int>(rng().shuffled(sectors));
    _symbolOrders = Ring<int>(rng().shuffled(twiceEach(static_cast<int>(_symbols.size()))));
    std::vector<int> dummies(_dummies.size());
    std::iota(dummies.begin(), dummies.end(), 0);
    _dummyOrder = Ring<int>(dummies);
    _scoreText = make<Text>("", TextStyle{.font = Font::score, .size = 2 * SCORE_SIZE, .color = SCORE_COLOR});

    listen(*_bg, TOUCH_ENDED, [this](const Touch& touch) { onLocateBird(touch.in(*this)); });
    eachFrame([this] {
        // The counter falls by 2 and must meet 0 exactly, so its starting value has to be even.
        // From 30 it runs 15 frames and widens the radius by 30.
        if (_maskTweenCounter == 0) return;
        _maskTweenCounter -= 2;
        _radius += 2;
        drawSpotlight();
    });
}

const Button& Game::ringButton(const std::string& symbol) const {
    // A name that isn't among the symbols gives the index past the end, and at() throws.
    return *_buttons.at(std::ranges::find(_symbolNames, symbol) - _symbolNames.begin());
}

void Game::prepare(int /*level*/) {
    setTouchable(false);
    // The field is centred on the screen's height: 1100 puts it at 70, while 900 puts it at -30
    // and cuts both edges alike.
    setY((scaledHeight() - static_cast<int>(FIELD.height)) >> 1);
}

void Game::drawSpotlight() {
    _highlight->setMask(Path::circle(C, _radius));
}

void Game::init(int level) {
    _level = level;
    // This must come before anything is scheduled, or a conceal() left from an earlier deal would
    // hide the new figures too soon.
    _round.cancel();
    prepare(level);
    _currState = State::show;
    _itemContainer->removeChildren();
    _symbolBG->setAlpha(0);
    _hitScope->setAlpha(0);
    _currSymbol.reset();
    playSound(SOUND_SHUFFLE);
    const int ring = (level - 1) % 5;
    // The radius starts one step short of its goal, which the frame handler makes up. Level 1
    // grows from 170 to 200, level 5 from 290 to 320, and level 6 starts over at 170.
    _radius = BASE_RADIUS + RADIUS_INC * ring - RADIUS_INC;
    _maskTweenCounter = GROWTH_FRAMES;
    drawSpotlight();
    _highlight->setVisible(true);
    _round.after(REVEAL_TIME, [this] { reveal(); });
    if (!isInstruction()) _round.after(CONCEAL_TIME, [this] { conceal(); });
}

Point Game::placeInSector(int sector, int ring) {
    // On the first ring the distance is 120 to 160 and the spotlight ends at 200. Both grow by 30
    // a ring, so a figure's middle stays at least 40 inside the edge.
    const int distance = 120 + RADIUS_INC * ring + static_cast<int>(std::lround(rng().uniform() * 40));
    const double angle = sector * 30 * PI / 180;
    return {C.x + std::lround(distance * std::cos(angle)), C.y + std::lround(distance * std::sin(angle))};
}

void Game::reveal() {
    const int ring = (_level - 1) % 5;
    const auto show = [this](const Ptr<Image>& figure, Point at) {
        // The last round may have left a figure half faded, turned or still in a tween, so all of
        // that is undone before it shows again.
        figure->killTweens();
        figure->setPosition(at);
        figure->setAlpha(0);
        figure->setRotation(0);
        _itemContainer->addChild(figure);
        _round.tween(*figure, FADE_IN).to(ALPHA, 1);
    };
    show(_condor, placeInSector(_splits.next(), ring));
    _hitScope->setPosition(_condor->position());
    if (_level > 2) {
        _currSymbol = _symbolOrders.next();
        const Ptr<Image>& symbol = _symbols[*_currSymbol];
        symbol->setTint(BLACK);
        show(symbol, C);
        _round.tween(*_symbolBG, FADE_IN).to(ALPHA, 1);
    }
    // The decoys take the sectors that the next condors will take, never this one's.
    for (int k = 0; k < _level - 5; ++k) {
        const int sector = [this, k] {
            // Looking ahead happens on a copy, so the decoys don't use up sectors of the real
            // order.
            Ring<int> ahead = _splits;
            for (int i = 0; i < k; ++i) ahead.next();
            return ahead.front();
        }();
        show(_dummies[_dummyOrder.next()], placeInSector(sector, ring));
    }
}

void Game::conceal() {
    _round.tween(*_symbolBG, FADE_OUT).to(ALPHA, 0);
    const auto figures = _itemContainer->children();
    for (std::size_t i = 0; i < figures.size(); ++i) {
        Tween& fade = _round.tween(*figures[i], FADE_OUT).to(ALPHA, 0);
        // Only the last fade carries the change of state, so touch opens once, with the figures
        // gone. This relies on reveal() having put at least the condor in the container.
        if (i + 1 < figures.size()) continue;
        fade.then([this] {
            _currState = State::selectBird;
            setTouchable(true);
        });
    }
}

void Game::onLocateBird(Point point) {
    // The ring is up in this state, and a touch beside it lands here. Returning before the lock
    // below keeps the buttons usable.
    if (_currState == State::selectSymbol) return;
    setTouchable(false);
    if (_currState != State::selectBird) return;
    _condor->killTweens();
    _condor->setAlpha(1);
    _hitScope->setPosition(point);
    _hitScope->setAlpha(1);
    _points = pointsFor(std::hypot(point.x - _condor->x(), point.y - _condor->y()));
    // No points, no right sound, however near the touch came.
    playSound(_points > 0 ? SOUND_CORRECT : SOUND_WRONG);
    _scoreText->setText("+" + std::to_string(_points));
    _scoreText->setPosition(point);
    _scoreText->setAlpha(1);
    _itemContainer->addChild(_scoreText);
    _round.tween(*_scoreText, 1s).by(Y, -100).to(ALPHA, 0).ease(ease::quadOut).then([this] {
        _scoreText->removeFromParent();
        _scoreText->setAlpha(1);
    });
    _round.after(1s, [this] {
        _round.tween(*_condor, FADE_IN).to(ALPHA, 0.5);
        _round.tween(*_hitScope, FADE_IN).to(ALPHA, 0.8);
    });
    // The symbol is asked for only after a touch that scored; a miss goes straight to the result,
    // even if a symbol showed.
    if (_currSymbol && _points > 0) {
        _currState = State::selectSymbol;
        _round.after(1.5s, [this] {
            _symbolContainer->setVisible(true);
            _symbolContainer->setAlpha(0);
            _symbolContainer->setRotation(PI);
            _round.tween(*_symbolContainer, FADE_IN).to(ALPHA, 1).to(ROTATION, 0).then([this] {
                setTouchable(true);
            });
        });
        return;
    }
    _currState = State::wait;
    _round.after(2s, [this] { checkForLevelEnd(nullptr); });
}

void Game::onSelectSymbol(const std::string& name) {
    if (_currState != State::selectSymbol) return;
    _currState = State::wait;
    setTouchable(false);
    // The symbol can be read without a check, because selectSymbol is entered only when one is
    // set.
    playSound(name == *currentSymbol() ? SOUND_CORRECT : SOUND_WRONG);
    // A faded ring is hidden, so that its buttons take no touches.
    _round.tween(*_symbolContainer, FADE_IN).to(ALPHA, 0).then([this] {
        _symbolContainer->setVisible(false);
    });
    _round.tween(*_symbolBG, FADE_IN).to(ALPHA, 1);
    Image& symbol = *_symbols[*_currSymbol];
    symbol.setRotation(PI);
    _round.tween(symbol, FADE_IN).to(ALPHA, 1).to(ROTATION, 0);
    _round.tween(*_condor, FADE_IN).to(ALPHA, 1);
    _round.tween(*_hitScope, FADE_IN).to(ALPHA, 1);
    // The name is captured by value, and the pointer refers to that copy, which lives through the
    // call.
    _round.after(2s, [this, name] { checkForLevelEnd(&name); });
}

void Game::checkForLevelEnd(const std::string* chosen) {
    LevelResult result{FAIL};
    // A null choice means that no symbol was picked, which passes only if none showed. A touch 12
    // away with the right symbol earns 7; with a wrong one the round fails and carries no points.
    if (_points > 0 && (!_currSymbol || (chosen && *chosen == *currentSymbol()))) result = {SUCCESS, _points};
    emit(LEVEL_COMPLETE, result);
}

void Game::clearGame() {
    // Pending steps are stopped first, as a late one could bring back what is hidden below.
    _round.cancel();
    _itemContainer->removeChildren();
    _symbolBG->setAlpha(0);
    _hitScope->setAlpha(0);
    _symbolContainer->setVisible(false);
    _currSymbol.reset();
    _highlight->setVisible(false);
}

}  // namespace velko::duduvuziduzi
