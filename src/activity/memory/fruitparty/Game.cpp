/*
 * Runs a round in which complete sets of fruit are fed to a visiting animal. prepare() deals and
 * places the tray, init() starts the table and brings in the customer a little later, and the
 * table's events drive the rest. A matched set goes through deliver() and feed(), which lock the
 * tray and open it again, a wrong card leads to disappoint(), and a finished board to
 * dismissCustomer(). These steps all work on the current customer, which welcomeCustomer() sets.
 */
#include "Game.h"

#include "activity/common/Areas.h"

namespace velko::fruitparty {
namespace {

constexpr std::string_view SOUND_MOVE = "sound_move";
constexpr std::string_view SOUND_DRINK = "sound_drink";

constexpr Seconds ANIM_TIME = 0.3s;
constexpr Seconds FAREWELL_TIME = 1s;
constexpr double CARD_SIDE = 212;
constexpr double PADDING = MatchTable::PADDING;
constexpr Borders TRAY_RIM{PADDING, PADDING, PADDING, PADDING};
constexpr double RIGHT_MARGIN = 80;
constexpr double CUSTOMER_X = 256;
constexpr double CRUMB_SCALE = 0.1;

// Each size serves two levels and the last one serves all later ones: level 3 gives index 1, so 3
// columns by 2 rows in sets of 3, and level 11 onwards gives 4 by 4.
MatchTable::Layout layoutOf(int level) {
    constexpr int LEVELS_A_SIZE = 2;
    constexpr std::array<std::array<int, 2>, 6> SIZES{{{2, 2}, {3, 2}, {2, 3}, {3, 3}, {3, 4}, {4, 4}}};
    const auto [cols, rows] = SIZES[std::min<int>((level - 1) / LEVELS_A_SIZE, SIZES.size() - 1)];
    return {.cols = cols, .rows = rows, .setSize = cols};
}

double traySide(int cards) {
    return CARD_SIDE * cards + PADDING * (cards + 1);
}

}  // namespace

void Game::build() {
    _playground = add<MatchTable>(Size{CARD_SIDE, CARD_SIDE}, "cover_texture");
    // As a child of the table the board moves and scales with it, and its offset leaves a rim
    // around the first card.
    _woodBoard = _playground->add<Image>({.at = {-PADDING, -PADDING}}, "workshop");

    listen(*_playground, CARD_TAPPED, [this](MatchBoard::Outcome outcome) {
        playSound(outcome == MatchBoard::Outcome::ignored ? SOUND_BEEP : SOUND_SELECT);
        if (outcome == MatchBoard::Outcome::wrong) disappoint();
    });
    listen(*_playground, SET_MATCHED, [this](const Texture& picture) { deliver(picture); });
    listen(*_playground, LEVEL_COMPLETE, [this] { after(FAREWELL_TIME, [this] { dismissCustomer(); }); });
}

void Game::prepare(int level) {
    rng().shuffle(_cardTextures);
    playSound(SOUND_SHUFFLE);
    const MatchTable::Layout layout = layoutOf(level);
    _playground->deal(layout, _cardTextures);
    _woodBoard->nineSlice({traySide(layout.cols), traySide(layout.rows)}, TRAY_RIM);
    placeTray();
}

void Game::placeTray() {
    const Rect area = belowDashboard();
    // Shrinks a tray too high for the area, but never enlarges a small one.
    const double scale = std::min(1.0, (area.height - PADDING) / _woodBoard->height());
    const Size size = _woodBoard->size() * scale;
    _playground->setScale(scale);
    _playground->dropTo({area.right() - size.width - RIGHT_MARGIN,
                         area.y + PADDING + std::trunc(std::round(area.height - size.height) / 2)});
}

void Game::init(int /*level*/) {
    after(4 * ANIM_TIME, [this] { welcomeCustomer(); });
    _playground->start();
}

void Game::clearGame() {
    _playground->clearGame();
    // A delivery cut short would otherwise leave the tray locked.
    _playground->setTouchable(true);
    if (!_currCustomer) return;
    _currCustomer->idle();
    // One that was stopped on its way out would stand half off the screen.
    if (_currCustomer->x() != CUSTOMER_X) _currCustomer->removeFromParent();
}

void Game::welcomeCustomer() {
    if (_currCustomer) _currCustomer->removeFromParent();
    playSound(SOUND_MOVE);
    _currCustomer = _customers.next();
    _currCustomer->idle();
    _currCustomer->setPosition({0, scaledHeight()});
    addChild(_currCustomer);
    tween(*_currCustomer, 2 * ANIM_TIME).to(X, CUSTOMER_X);
}

void Game::deliver(const Texture& picture) {
    // Locked until feed() ends, 0.3 + 0.6 + 0.6 = 1.5 seconds later, so no second set can be
    // collected meanwhile.
    _playground->setTouchable(false);
    const Point start = _playground->position() +
                        Point{std::trunc(_playground->width() / 2), std::trunc(_playground->height() / 2)};
    Node& fruit =
        *add<Image>({.at = start, .anchor = CENTER, .scale = CRUMB_SCALE, .touchable = false}, picture);
    fruit.setTransient();
    tween(fruit, ANIM_TIME).scaleTo(1).by(ROTATION, 2 * PI).then([this, &fruit] {
        tween(fruit, 2 * ANIM_TIME).moveTo(_currCustomer->mouth()).then([this, &fruit] { feed(fruit); });
    });
}

void Game::feed(Node& fruit) {
    _currCustomer->eat();
    playSound(SOUND_DRINK);
    tween(fruit, 2 * ANIM_TIME).scaleTo(CRUMB_SCALE).by(ROTATION, -2 * PI).then([this, &fruit] {
        fruit.dispose();
        _currCustomer->idle();
        _playground->setTouchable(true);
    });
}

void Game::disappoint() {
    _currCustomer->fail();
    // A further mistake restarts the 0.9 seconds, so an earlier timer cannot end the new sulk
    // early.
    _cheerUp.cancel();
    _cheerUp = after(3 * ANIM_TIME, [this] { _currCustomer->idle(); });
}

void Game::dismissCustomer() {
    playSound(SOUND_MOVE);
    // The customer stops just past the left edge and stays a child until welcomeCustomer() or
    // clearGame() removes it.
    tween(*_currCustomer, 2 * ANIM_TIME).to(X, -_currCustomer->width()).ease(ease::cubicOut);
}

}  // namespace velko::fruitparty
