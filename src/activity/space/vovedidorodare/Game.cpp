#include "Game.h"

#include <algorithm>
#include <cmath>

#include "activity/common/Areas.h"
#include "activity/common/SunlitGround.h"
#include "app/controller/SoundManager.h"
#include "app/view/base/GameFolder.h"
#include "engine/input/Touch.h"

namespace velko::vovedidorodare {
namespace {

constexpr double BURGER_LIFT = 128;
/// The counter's top lies a little above the bun's lower edge, so that the bun rests on it.
constexpr double COUNTER_LIFT = 96;
/// How much the shop in its own colours covers the tinted one.
constexpr double SUNLIT_SHOP = 0.85;
/// In the tutorial no wall lies behind the wall's things, so on a short screen they hang no higher than this,
/// which brings the lamps and the clock out from under the text band.
constexpr double TUTORIAL_THINGS_TOP = -72;
/// The feet of the teapot and the plates lie this far below the counter's upper edge, on its 20 units of top.
constexpr double ON_THE_COUNTER = 8;

}  // namespace

Point Game::centerOf(const Rect& box) {
    return {std::trunc(box.x + std::trunc(box.width / 2)), std::trunc(box.y + std::trunc(box.height / 2))};
}

Landing Game::landing(const Rect& burger, const Rect& piece) {
    const Point center = centerOf(piece);
    if (burger.contains(center)) return Landing::caught;
    if (burger.contains({piece.x, center.y})) return Landing::overhangsRight;
    if (burger.contains({piece.right(), center.y})) return Landing::overhangsLeft;
    return Landing::none;
}

void Game::build() {
    _menu = Menu::read(dataXML());
    addTouchCatcher(*this);
    // The tutorial's shop lies on its own paper, the wall's colour.
    if (!isInstruction()) addSunlitGround(*this, "bg2", SUNLIT_SHOP);
    // The wall's things hang where the wall behind them is drawn, which is centred on the screen.
    const auto things = add<Image>({.touchable = false}, "wall_things");
    const double centred = std::trunc((scaledHeight() - things->height()) / 2);
    things->setY(isInstruction() ? std::max(centred, TUTORIAL_THINGS_TOP) : centred);
    _counter = add<Image>({.at = {0, scaledHeight() - COUNTER_LIFT}, .touchable = false}, "counter");
    const auto onCounter = add<Image>({.touchable = false}, "counter_things");
    onCounter->setY(_counter->y() + ON_THE_COUNTER - onCounter->height());
    _itemLayer = add<Node>({.touchable = false});
    _burger = _itemLayer->add<Burger>({.at = {640, scaledHeight() - BURGER_LIFT}, .scale = ITEM_SCALE});
    _recipeBoard = add<RecipeBoard>();

    for (const auto& event : {&TOUCH_BEGAN, &TOUCH_MOVED, &TOUCH_ENDED}) {
        listen(*this, *event, [this](const Touch& touch) { follow(touch.in(*this)); });
    }
    eachFrame([this] { onEnterFrame(); });
}

void Game::prepare(int level) {
    _round.cancel();
    _dropTimer.cancel();
    clearGame();
    _level = level;
    _velocity = VELOCITY + level;
    _recipe = Recipe(_menu, level, rng());
    _recipeBoard->init(_recipe.items(), [this] {
        std::vector<int> counts;
        for (const std::string& item : _recipe.items()) counts.push_back(_recipe.remaining(item));
        return counts;
    }());
}

void Game::init(int /*level*/) {
    _dropTimer = _round.every(CREATION_TIME, [this] { drop(); });
}

void Game::stop() {
    BaseGame::stop();
    _dropTimer.cancel();
    _round.cancel();
}

void Game::clearGame() {
    _burger->reset();
    for (const Ptr<Item>& item : std::vector(_items)) spare(item);
}

void Game::spare(const Ptr<Item>& item) {
    std::erase(_items, item);
    item->removeFromParent();
    _pools.push_back(item);
}

void Game::drop() {
    if (!isPlaying()) return;
    const auto [type, lane] = _recipe.nextDrop();
    Ptr<Item> item;
    if (_pools.empty()) {
        item = _itemLayer->add<Item>();
    } else {
        item = _pools.back();
        _pools.pop_back();
        _itemLayer->addChild(item);
    }
    item->init(type);
    item->place({.at = {lane * TILE_SIZE, 0}, .scale = ITEM_SCALE, .rotation = 0});
    item->useable = true;
    item->angle = 0;
    _items.push_back(item);
}

void Game::onEnterFrame() {
    if (!isPlaying()) return;
    for (const Ptr<Item>& item : _items) {
        item->moveBy({0, static_cast<double>(_velocity)});
        if (item->angle != 0) item->setRotation(item->rotation() + item->angle * ANGULAR_VELOCITY);
    }
    catchPieces();
    for (const Ptr<Item>& item : std::vector(_items)) {
        if (item->y() > scaledHeight()) spare(item);
    }
}

void Game::catchPieces() {
    const Rect box = burgerBox();
    for (const Ptr<Item>& item : std::vector(_items.rbegin(), _items.rend())) {
        if (!item->useable) continue;
        const Landing landing = Game::landing(box, pieceBox(*item));
        if (landing == Landing::caught) {
            item->useable = false;
            spare(item);
            take(*item);
        } else if (landing != Landing::none) {
            playSound(SOUND_MISSING);
            item->useable = false;
            item->angle = landing == Landing::overhangsRight ? 1 : -1;
        }
        // A burger that closed or overflowed ends the level there: nothing more is caught on it.
        if (!isPlaying()) return;
    }
}

void Game::take(Item& item) {
    const std::string& type = item.type();
    _burger->add(type);
    switch (_recipe.take(type)) {
        case Catch::topBun:
            setPlaying(false);
            endLevel();
            return;
        case Catch::right:
            playSound(SOUND_CORRECT);
            _recipeBoard->update(type, _recipe.remaining(type));
            reportStep(SUCCESS);
            return;
        case Catch::wrong:
            playSound(SOUND_WRONG);
            reportStep(FAIL);
            return;
        case Catch::overflow:
            playSound(SOUND_WRONG);
            reportStep(FAIL);
            setPlaying(false);
            _round.after(1s, [this] { endLevel(); });
            return;
    }
}

void Game::endLevel() {
    _dropTimer.cancel();
    report(resultOf(_burger->completed() && _recipe.complete()));
}

void Game::follow(Point finger) {
    if (!isPlaying()) return;
    const double x = _burger->x() - (_burger->x() - finger.x) * FOLLOW_SHARE;
    _burger->setX(std::clamp(x, MIN_X, MAX_X));
}

}  // namespace velko::vovedidorodare
