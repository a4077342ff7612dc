/*
 * Runs a level as a chain of timed orders. init() picks a kind of food and mixes pictures and
 * customers; showProblem() then fills the menu, brings a customer in and shows the order. A served
 * food goes through onSelectFood() and checkAnswer() to clearCounter(), which leads back to
 * showProblem() or, after enough coins, to the end of the level. _awaitsServe is true only between
 * the bubble's arrival and a serve, and the delayed steps run in _round, so cancelling that stops
 * the whole chain.
 */
#include "PlayGround.h"

#include <algorithm>
#include <cmath>

#include "activity/common/Areas.h"
#include "app/util/Strings.h"
#include "app/view/base/BaseGame.h"
#include "app/view/base/GameFolder.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/DataError.h"
#include "engine/display/Effects.h"
#include "engine/display/Shape.h"
#include "engine/input/Touch.h"

namespace velko::foodtruck {
namespace {

constexpr std::string_view SOUND_DRINK = "sound_drink";

constexpr double BEACH_SCALE = 2;
constexpr Point LEFT_PILLAR{5, -66};
constexpr Point RIGHT_PILLAR{1213, -66};
constexpr double MENU_BOARD_X = 525;
// Where the menu board's frame begins in its picture, which hangs low enough that the frame lies whole below
// the dashboard with a little room, and the foods that stand in it with it.
constexpr double MENU_FRAME_TOP = 48;
constexpr double ROOM_UNDER_DASHBOARD = 6;
constexpr Point ORDER_AT{170, PlayGround::DESK_Y - 254};
constexpr double CUSTOMER_X = 406;
constexpr double CUSTOMER_Y = PlayGround::DESK_Y + 86;
constexpr double STAGE_WIDTH = 1280;
constexpr double ZIGZAG = 50;
constexpr Seconds MENU_STAGGER = 0.05s;
constexpr Seconds CUSTOMER_AFTER = 1s;
constexpr Seconds ORDER_AFTER = 2s;
constexpr Seconds ORDER_FADE = 1s;
constexpr Seconds EATING_TIME = 2s;
constexpr Seconds LEAVE_AFTER_COIN = 1s;
constexpr Seconds LEVEL_END_AFTER = 1s;
constexpr double COIN_FPS = 30;
constexpr double PRESSED_SCALE = 0.8;
constexpr double CRUMB_SCALE = 0.1;
constexpr double PICTURE_SIDE = 176;
/// The chalk ring round each place of the menu, a little inside a food's picture.
constexpr double MENU_RING = PICTURE_SIDE / 2 - 8;
constexpr Stroke MENU_CHALK{.color = WHITE, .width = 4, .alpha = 0.3};

// The nearest whole number to a share of the range, a half going up, either way at random.
double offsetWithin(double range) {
    const double offset = std::floor(rng().uniform() * range + 0.5);
    return rng().uniform() > 0.5 ? -offset : offset;
}

double halfOf(double length) {
    return std::floor(length / 2);
}

}  // namespace

void Order::build() {
    add<Image>({.at = {-100, -100}}, "order_board");
    _view = add<Node>();
    _view->setMask(Path::circle({0, 0}, RADIUS));
    setTouchable(false);
}

void Order::showOrder(const Texture& food) {
    _view->removeChildren();
    _food = food;
    const double width = food.width();
    const double height = food.height();
    // Keeps the chosen point at least half a PICTURE_SIDE from each edge. In a picture 300 wide
    // the offset is at most halfOf(124) = 62, so the point lies between 88 and 212.
    const Point offset{offsetWithin(halfOf(width - PICTURE_SIDE)),
                       offsetWithin(halfOf(height - PICTURE_SIDE))};
    _focus = Point{halfOf(width), halfOf(height)} + offset;
    const auto detail = _view->add<Image>(food);
    // With the pivot there, the chosen point sits at the middle of the round mask and the zoom
    // grows from it.
    detail->setPivot(_focus);
    detail->setScale(ZOOM);
}

void PlayGround::build() {
    _foodTypes = splitTrimmed(dataXML().text("candidates"));
    // Shuffled once only; initFoods() then walks round the list, so no kind comes back before the
    // others have been dealt.
    rng().shuffle(_foodTypes);
    buildStage();
    for (const auto& customer : Customer::fromData()) _customers.push_back(customer);
    for (int i = 0; i < NUM_ANSWERS; ++i) _coins.push_back(make<Clip>("coin_", Playback{.fps = COIN_FPS}));
    for (const auto& coin : _coins) {
        coin->setAnchor(CENTER);
        coin->setTouchable(false);
    }
}

void PlayGround::buildStage() {
    // The truck's posts and menu hang from above the screen, which a shrunken demo would show.
    setClipRect(Rect{0, 0, STAGE_WIDTH, static_cast<double>(scaledHeight())});
    add<Image>({.scale = BEACH_SCALE, .touchable = false}, "beach");
    // Added early so that customers and the bubble are drawn behind the desk, the pillars and the
    // roof.
    _customerLayer = add<Node>();
    _customerLayer->setTouchable(false);
    _order = _customerLayer->add<Order>();
    _order->setPosition(ORDER_AT);
    _order->setFilter(Filter::dropShadow());
    _order->setVisible(false);
    add<Image>({.at = {0, DESK_Y}, .touchable = false}, "desk");
    add<Image>({.at = LEFT_PILLAR, .touchable = false}, "pillar");
    add<Image>({.at = RIGHT_PILLAR, .touchable = false}, "pillar");
    add<Image>({.touchable = false}, "roof");
    _moneyBox = add<Image>({.touchable = false}, "moneybox");
    _moneyBox->setY(moneyTop());
    // Must exist before the rings are drawn, since menuPlace() measures from this board's
    // position.
    _menuBoard = add<Image>({.at = {MENU_BOARD_X, belowDashboard().y + ROOM_UNDER_DASHBOARD - MENU_FRAME_TOP},
                             .touchable = false},
                            "menu_board");
    // Chalk rings mark the menu's places, so that the board reads as a menu while its foods are away.
    const auto rings = add<Shape>({.touchable = false});
    for (int i = 0; i < NUM_EXAMPLES; ++i) rings->stroke(Path::circle(menuPlace(i), MENU_RING), MENU_CHALK);
    _foodLayer = add<Node>();
    _coinLayer = add<Node>();
    _coinLayer->setTouchable(false);
}

double PlayGround::moneyTop() const {
    return scaledHeight() - texture("moneybox").height();
}

Point PlayGround::menuPlace(int i) const {
    const double zigzag = i % 2 == 0 ? -ZIGZAG : ZIGZAG;
    return _menuBoard->position() + Point{FOOD_X + (i % FOODS_PER_ROW) * FOOD_X_PAD,
                                          FOOD_Y + (i / FOODS_PER_ROW) * FOOD_Y_PAD + zigzag};
}

void PlayGround::init() {
    // Without this, a timer of the previous round could deal or welcome in the middle of the new
    // one.
    _round.cancel();
    initFoods();
    initStage();
    shuffleStuffs();
}

void PlayGround::initFoods() {
    _target = _foodTypes.front();
    // The kind just taken goes to the back: a, b, c gives a now and leaves b, c, a for the next
    // level.
    std::rotate(_foodTypes.begin(), _foodTypes.begin() + 1, _foodTypes.end());
    _foodLayer->removeChildren();
    _foods.clear();
    _candidates.clear();
    _currFood.reset();
    _pressed = nullptr;
    const std::vector<std::string> names = assets().textureNames(_target + "_");
    if (std::ssize(names) < NUM_EXAMPLES)
        throw DataError("food truck: fewer than eight pictures of " + _target);
    for (const std::string& name : names) {
        const auto image = make<Image>(std::string_view(name));
        image->setAnchor(CENTER);
        image->setFilter(Filter::dropShadow());
        // The listeners hold a plain reference, as an owning pointer inside the image's own
        // listeners would keep it alive for good.
        Image& food = *image;
        food.listen(TOUCH_BEGAN, [this, &food] { press(food); });
        food.listen(TOUCH_ENDED, [this, &food] {
            if (_pressed != &food) return;
            _pressed = nullptr;
            onSelectFood(food);
        });
        _foods.push_back({name, image});
    }
}

void PlayGround::initStage() {
    _awaitsServe = false;
    _coinsPaid = 0;
    _coinLayer->removeChildren();
    for (const auto& customer : _customers) {
        customer->removeFromParent();
        customer->idle();
    }
    _currCustomer = nullptr;
    _order->setVisible(false);
}

void PlayGround::shuffleStuffs() {
    // This fixes the sequence of orders for the level, as showProblem() asks for the front food
    // and rotateOrder() sends it to the back.
    rng().shuffle(_foods);
    rng().shuffle(_customers);
}

void PlayGround::clear() {
    _round.cancel();
    _foodLayer->removeChildren();
    _candidates.clear();
    _pressed = nullptr;
    initStage();
}

void PlayGround::showProblem() {
    _awaitsServe = false;
    if (_currCustomer) _currCustomer->removeFromParent();
    _currCustomer = nullptr;
    _currFood = _foods.front();
    _candidates.clear();
    // Takes the front eight, so the ordered food is among them; initFoods() demands at least
    // eight, so none appears twice. Of ten pictures, two sit out this order.
    for (int i = 0; i < NUM_EXAMPLES; ++i) _candidates.push_back(_foods[i % _foods.size()]);
    rng().shuffle(_candidates);
    _foodLayer->removeChildren();
    playSound(SOUND_SHUFFLE);
    for (int i = 0; i < NUM_EXAMPLES; ++i) {
        Image& image = *_candidates[i].image;
        // The picture may still be flying off, or be left tiny and clear after being eaten. Old
        // tweens have to stop first, or they would go on changing what is reset here.
        image.killTweens();
        image.place({.scale = 1, .rotation = 0, .alpha = 1});
        _foodLayer->addChild(_candidates[i].image);
        _round.tween(image, ANIM_TIME).moveTo(menuPlace(i)).delay(i * MENU_STAGGER);
    }
    // Both count from the start of the order, so that the bubble is in three seconds after it.
    _round.after(CUSTOMER_AFTER, [this] { welcomeCustomer(); });
    _round.after(ORDER_AFTER, [this] { showOrder(); });
}

void PlayGround::welcomeCustomer() {
    _currCustomer = _customers.front();
    // Taken at once to the end of the line, so that no deal or replay can lose it.
    std::rotate(_customers.begin(), _customers.begin() + 1, _customers.end());
    _currCustomer->killTweens();
    _currCustomer->idle();
    _currCustomer->setPosition({0, CUSTOMER_Y});
    // At the bottom of the layer, so that the newcomer passes behind the bubble and anyone still
    // leaving.
    _customerLayer->addChildAt(_currCustomer, 0);
    _round.tween(*_currCustomer, 2 * ANIM_TIME).to(X, CUSTOMER_X);
}

void PlayGround::showOrder() {
    playSound(SOUND_SELECT);
    _order->showOrder(_currFood->image->texture());
    _order->setVisible(true);
    _order->setAlpha(0);
    _order->bringToFront();
    // Serving opens only once the bubble is fully in; until then press() ignores the menu.
    _round.tween(*_order, ORDER_FADE).to(ALPHA, 1).then([this] { _awaitsServe = true; });
}

void PlayGround::press(Image& food) {
    if (!_awaitsServe || !_mayServe()) return;
    _pressed = &food;
    // This changes the order of the layer's children, so a food's place has to be looked up in
    // _candidates instead.
    food.bringToFront();
    food.setScale(PRESSED_SCALE);
}

void PlayGround::onSelectFood(Image& image) {
    // Restored before the checks, so a food released after serving has closed doesn't stay shrunk.
    image.setScale(1);
    if (!_awaitsServe || !_mayServe()) return;
    const auto chosen =
        std::ranges::find_if(_candidates, [&image](const Food& food) { return food.image.get() == &image; });
    if (chosen == _candidates.end()) return;
    // Closed at once, so a second food can't be served while this one is in the air.
    _awaitsServe = false;
    playSound(SOUND_SELECT);
    // A copy: the candidates may be dealt anew before the serve lands.
    const Food food = *chosen;  // NOLINT(performance-unnecessary-copy-initialization)
    const Point home = menuPlace(static_cast<int>(chosen - _candidates.begin()));
    _round.tween(image, ANIM_TIME).moveTo(_currCustomer->mouth()).then([this, food, home] {
        checkAnswer(food, home);
    });
}

void PlayGround::checkAnswer(const Food& food, Point place) {
    Image& image = *food.image;
    if (food.id == _currFood->id) {
        bubble(UPDATE_SCORE, {SUCCESS});
        playSound(SOUND_DRINK);
        _currCustomer->eat();
        _round.tween(image, EATING_TIME).to(ROTATION, 4 * PI).scaleTo(CRUMB_SCALE).to(ALPHA, 0).then([this] {
            _currCustomer->idle();
            rotateOrder();
            playSound(SOUND_CORRECT);
            payCoin();
            // Two waits add up: the bubble starts to fade one second after the coin sets off,
            // while the foods and the customer start leaving another second later.
            _round.after(LEAVE_AFTER_COIN,
                         [this] { clearCounter(LEAVE_AFTER_COIN, LEAVE_AFTER_COIN, ANIM_TIME); });
        });
        return;
    }
    bubble(UPDATE_SCORE, {FAIL});
    _currCustomer->fail();
    _round.tween(image, ANIM_TIME).moveTo(place).to(ROTATION, -2 * PI).ease(ease::elasticOut).then([this] {
        _currCustomer->idle();
        rotateOrder();
        clearCounter(0s, 0s, 2 * ANIM_TIME);
    });
}

void PlayGround::rotateOrder() {
    const auto current =
        std::ranges::find_if(_foods, [this](const Food& food) { return food.id == _currFood->id; });
    // Everything up to and including the food just asked for goes to the back, so it isn't asked
    // for again until the rest have been. _currFood must be set on entry and is empty afterwards.
    std::rotate(_foods.begin(), current + 1, _foods.end());
    _currFood.reset();
}

void PlayGround::payCoin() {
    // _coinsPaid is both the next coin and its place in FLOWER_X. The tween's end holds the coin
    // itself, as the count has moved on by then.
    Clip& coin = *_coins.at(_coinsPaid);
    const double mid = _currCustomer->y() - std::trunc(_currCustomer->height() / 2);
    coin.setPosition({_currCustomer->x(), mid});
    coin.play();
    _coinLayer->addChild(_coins.at(_coinsPaid));
    _round.tween(coin, ANIM_TIME).moveTo({FLOWER_X.at(_coinsPaid), moneyTop() + FLOWER_Y}).then([&coin] {
        coin.stop();
    });
    ++_coinsPaid;
}

// The bubble fades, the menu flies off to the top right, and the customer walks off to the right. A customer
// who has paid leaves before the level check; one who was disappointed makes room for the next order at once,
// whose menu flies in from the top left in place of the one flying off.
void PlayGround::clearCounter(Seconds foodsAfter, Seconds walkAfter, Seconds walkTime) {
    _round.tween(*_order, ANIM_TIME).to(ALPHA, 0);
    for (int i = 0; i < std::ssize(_foodLayer->children()); ++i) {
        // The order of the children sets the stagger, not the menu places, so the food pressed
        // last flies off last.
        Node& food = *_foodLayer->children()[i];
        _round.tween(food, ANIM_TIME)
            .moveTo({STAGE_WIDTH + food.width(), 0})
            .delay(foodsAfter + i * MENU_STAGGER);
    }
    // Kept apart from _currCustomer, which is cleared before a disappointed customer has walked
    // off.
    Customer& leaving = *_currCustomer;
    const bool paid = foodsAfter > 0s;
    _round.tween(leaving, walkTime)
        .to(X, STAGE_WIDTH + leaving.width())
        .delay(walkAfter)
        .then([this, &leaving, paid] {
            leaving.removeFromParent();
            if (paid) checkForEndLevel();
        });
    if (!paid) {
        // Cleared first, or showProblem() would take the customer off the stage in mid-walk.
        _currCustomer = nullptr;
        showProblem();
    }
}

void PlayGround::checkForEndLevel() {
    _currCustomer = nullptr;
    if (_coinsPaid < NUM_ANSWERS) return showProblem();
    // Waits in _round as well, so a clear() within this second also withdraws the result.
    _round.after(LEVEL_END_AFTER, [this] { bubble(LEVEL_COMPLETE, {SUCCESS}); });
}

}  // namespace velko::foodtruck
