#include "Game.h"

#include <algorithm>
#include <cmath>

#include "app/controller/SoundManager.h"
#include "app/util/Strings.h"
#include "app/view/base/GameFolder.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/DataError.h"
#include "engine/motion/Ease.h"

namespace velko::whoseshadow {
namespace {

constexpr double BG_SCALE = 2;
constexpr double COIN_FPS = 30;
constexpr double STAGE_WIDTH = 1280;
constexpr double FULL_TURN = 2 * PI;

// The street beyond the shop window, in which passers-by come and go while the shop waits for its guests.
constexpr Point WINDOW_PANES_AT{470, 140};
constexpr double PAVEMENT_Y = 374;     // where the passers-by's feet fall
constexpr double PASSER_SCALE = 0.22;  // of a guest's figure, for one seen across the street
// Half the widest figure so seen, so that each passer-by walks wholly on and off the panes.
constexpr double PASSER_HALF_WIDTH = 30;
constexpr double STEP_LIFT = 2.5;  // how far a passer-by bobs with each step
constexpr double STEPS_A_SECOND = 2.2;
constexpr double FRAME_SECONDS = 1.0 / 30;

/// One passer-by: which way and how fast it walks, and how long the street stays empty after it.
struct Walk {
    double direction;
    double speed;  // units a second
    double pause;  // seconds
    double start;  // seconds into its round at the start
};
constexpr std::array<Walk, 3> WALKS{{{1, 46, 3.5, 0}, {-1, 38, 5, 6.5}, {1, 58, 8, 11}}};

}  // namespace

void Guest::build() {
    add<Image>({.touchable = false}, _name);
    setTouchable(false);
}

void Guest::update(const std::string& id, const Texture& texture, Point position, Hang hang) {
    if (_stuff) _stuff->removeFromParent();
    static constexpr std::array<Anchor, 3> ANCHORS{TOP_CENTER, CENTER, BOTTOM_CENTER};
    _stuff =
        add<Image>({.at = position, .anchor = ANCHORS[static_cast<int>(hang)], .touchable = false}, texture);
    _stuff->setColorMode(ColorMode::flat(tint()));
    _id = id;
}

void Guest::reveal() {
    if (_stuff) _stuff->setColorMode({});
}

void Game::build() {
    _kinds = splitTrimmed(dataXML().text("candidates"));
    if (_kinds.size() < GUEST_LOCATIONS.size())
        throw DataError("shopaholic: fewer than three kinds of goods");
    add<Image>({.scale = BG_SCALE, .touchable = false}, "bg");
    const std::vector<std::string> figures = assets().textureNames("guest");
    if (figures.empty() || std::ssize(figures) > MAX_GUESTS)
        throw DataError("shopaholic: one to nine guest figures are needed");
    buildStreet(figures);
    for (const Point& at : SHELF_LOCATIONS) add<Image>({.at = at, .touchable = false}, "shelf");
    add<Image>({.at = MONEYBOX_AT, .touchable = false}, "moneybox");
    _stuffLayer = add<Node>();
    _coinLayer = add<Node>({.touchable = false});
    _guestLayer = add<Node>();
    for (int i = 0; i < std::ssize(figures); ++i) _guests.push_back(make<Guest>(figures[i], i));
    for (int i = 0; i < NUM_ANSWERS; ++i) {
        const auto coin = make<Clip>("coin_", Playback{.fps = COIN_FPS});
        coin->place({.anchor = CENTER, .touchable = false});
        _coins.push_back(coin);
    }
}

void Game::buildStreet(const std::vector<std::string>& figures) {
    _street = add<Node>({.touchable = false});
    _street->setClipRect(WINDOW_GLASS);
    std::vector<Ptr<Image>> passers;
    for (const Walk& walk : WALKS) {
        const auto passer = _street->add<Image>({.anchor = BOTTOM_CENTER}, figures.front());
        passer->setScale(PASSER_SCALE * walk.direction, PASSER_SCALE);
        passers.push_back(passer);
    }
    add<Image>({.at = WINDOW_PANES_AT, .touchable = false}, "window_glass");
    // Frame handlers outlive a replay, so the street keeps walking whatever the play does.
    _street->eachFrame(
        [this, figures, passers = std::move(passers), shown = std::vector<std::string>(WALKS.size()),
         rounds = std::vector<long>(WALKS.size(), -1), next = std::size_t{0}, seconds = 0.0]() mutable {
            seconds += FRAME_SECONDS;
            for (std::size_t i = 0; i < passers.size(); ++i) {
                const Walk& walk = WALKS[i];
                const double span = WINDOW_GLASS.width + 2 * PASSER_HALF_WIDTH;
                const double round = span / walk.speed + walk.pause;
                const auto count = static_cast<long>((seconds + walk.start) / round);
                if (count != rounds[i]) {
                    // Someone new each time round, unlike the others in the street and the guest in the shop.
                    rounds[i] = count;
                    const auto taken = [&](const std::string& figure) {
                        return (_currGuest && _currGuest->name() == figure) ||
                               std::ranges::count(shown, figure);
                    };
                    for (std::size_t tries = 0;
                         tries < figures.size() && taken(figures[next % figures.size()]); ++tries)
                        ++next;
                    shown[i] = figures[next++ % figures.size()];
                    passers[i]->setTexture(shown[i]);
                }
                const double along = std::fmod(seconds + walk.start, round) * walk.speed;
                const double fromLeft = walk.direction > 0 ? along - PASSER_HALF_WIDTH
                                                           : WINDOW_GLASS.width + PASSER_HALF_WIDTH - along;
                const double lift = std::abs(std::sin(PI * STEPS_A_SECOND * seconds + i)) * STEP_LIFT;
                passers[i]->setPosition({WINDOW_GLASS.x + fromLeft, PAVEMENT_Y - lift});
            }
        });
}

std::string Game::kindOf(int level) const {
    return _kinds.at(level - 1);
}

Hang Game::hang() const {
    return static_cast<Hang>(_level - 1);
}

void Game::prepare(int level) {
    _open = false;
    clearGame();
    _level = level;
    initStuffs(level);
    placeStuffs();
    _stuffs.assign(_goods.begin(), _goods.end());
    rng().shuffle(_stuffs);
    rng().shuffle(_guests);
}

void Game::initStuffs(int level) {
    std::vector<std::string> names = assets().textureNames(kindOf(level));
    if (std::ssize(names) < NUM_EXAMPLES) throw DataError("shopaholic: fewer than eleven " + kindOf(level));
    names.resize(NUM_EXAMPLES);
    rng().shuffle(names);
    for (const std::string& name : names) {
        const auto goods = make<Image>(std::string_view(name));
        goods->setAnchor(BOTTOM_CENTER);
        _goods.push_back({name, goods, {}});
        const Image& image = *goods;
        goods->listen(TOUCH_BEGAN, [this, &image] { _pressed = &image; });
        goods->listen(TOUCH_ENDED, [this, &image] {
            if (std::exchange(_pressed, nullptr) != &image) return;
            const auto stuff =
                std::ranges::find_if(_goods, [&image](const Stuff& s) { return s.goods.get() == &image; });
            if (stuff != _goods.end()) onSelectStuff(*stuff);
        });
    }
}

void Game::placeStuffs() {
    for (int i = 0; i < NUM_EXAMPLES; ++i) {
        Stuff& stuff = _goods[i];
        stuff.location = DISPLACEMENT_LOCATIONS[i];
        stuff.goods->place({.at = stuff.location, .rotation = 0, .visible = true});
        _stuffLayer->addChild(stuff.goods);
    }
}

void Game::init(int /*level*/) {
    showProblem();
}

void Game::showProblem() {
    _currStuff = _stuffs.front();
    _stuffs.pop_front();
    _currGuest = _guests.front();
    _guests.pop_front();
    Guest& guest = *_currGuest;
    guest.update(_currStuff->name, _currStuff->goods->texture(),
                 GUEST_LOCATIONS.at(_level - 1).at(std::min(guest.index(), MAX_GUESTS - 1)), hang());
    _round.after(ANIM_TIME, [this, &guest] {
        playSound(SOUND_SHUFFLE);
        const Rect bounds = guest.localBounds();
        // A tall guest on a short screen stands higher, feet on the bottom edge rather than beyond it, but
        // never so high that it, or what it carries above its head, hides the goods on the shelf behind it:
        // the child must see every item to find the one it asks for. A short screen then cuts its legs.
        const double top = std::min(GUEST_AT.y, scaledHeight() - bounds.bottom());
        guest.setPosition(
            {-bounds.width - bounds.x, std::max(top, GOODS_BEHIND_GUEST + GOODS_GAP - bounds.y)});
        _guestLayer->addChild(_currGuest);
        _round.tween(guest, ANIM_TIME)
            .to(X, GUEST_AT.x - std::floor(bounds.width / 2) - bounds.x)
            .then([this] { _open = true; });
    });
}

void Game::onSelectStuff(Stuff& stuff) {
    if (!_open || !isPlaying()) return;
    _open = false;
    playSound(SOUND_SELECT);
    _guestLayer->addChild(stuff.goods);
    const Guest& guest = *_currGuest;
    const Image& silhouette = *guest.stuff();
    const double height = stuff.goods->height();
    const double drop = hang() == Hang::fromTop       ? height
                        : hang() == Hang::aboutMiddle ? std::floor(height / 2)
                                                      : 0;
    const Point target{std::trunc(guest.x() + silhouette.x()), std::trunc(guest.y() + silhouette.y() + drop)};
    _round.tween(*stuff.goods, ANIM_TIME).moveTo(target).then([this, &stuff] { judge(stuff); });
}

void Game::judge(Stuff& stuff) {
    if (stuff.name == _currStuff->name) {
        playSound(SOUND_CORRECT);
        stuff.goods->setVisible(false);
        _currGuest->reveal();
        return onCorrect();
    }
    playSound(SOUND_WRONG);
    _round.tween(*stuff.goods, ANIM_TIME)
        .moveTo(stuff.location)
        .from(ROTATION, 0)
        .to(ROTATION, -FULL_TURN)
        .ease(ease::elasticOut)
        .then([this, &stuff] { onWrong(stuff); });
}

// The coin flies into the money box, the guest walks out, and the item comes back to its shelf, one after
// another.
void Game::onCorrect() {
    bubble(UPDATE_SCORE, {SUCCESS});
    Clip& coin = *_coins.at(coins());
    coin.setPosition(_currGuest->bounds().center());
    _coinLayer->addChild(_coins.at(coins()));
    coin.play();
    const Point slot = MONEYBOX_AT + Point{FLOWER_X.at(coins() - 1), FLOWER_Y};
    _round.tween(coin, ANIM_TIME).moveTo(slot).then([this, &coin] {
        coin.stop();
        sendGuestAway([this] {
            Image& goods = *_currStuff->goods;
            goods.setX(STAGE_WIDTH + goods.width());
            goods.setVisible(true);
            playSound(SOUND_SHUFFLE);
            _round.tween(goods, 3 * ANIM_TIME)
                .moveTo(_currStuff->location)
                .from(ROTATION, 0)
                .to(ROTATION, FULL_TURN)
                .ease(ease::elasticOut)
                .then([this] { checkForLevelEnd(); });
        });
    });
}

void Game::onWrong(Stuff& stuff) {
    bubble(UPDATE_SCORE, {FAIL});
    _stuffLayer->addChild(stuff.goods);
    sendGuestAway([this] { checkForLevelEnd(); });
}

// Walks the guest out to the right, and puts it and the item it asked for at the ends of their lines.
void Game::sendGuestAway(std::function<void()> then) {
    playSound(SOUND_SHUFFLE);
    Guest& guest = *_currGuest;
    _round.tween(guest, 2 * ANIM_TIME)
        .to(X, STAGE_WIDTH + guest.width())
        .then([this, then = std::move(then)] {
            _stuffs.push_back(*_currStuff);
            _currGuest->removeFromParent();
            _guests.push_back(std::exchange(_currGuest, nullptr));
            then();
        });
}

void Game::checkForLevelEnd() {
    _stuffLayer->addChild(_currStuff->goods);
    _currStuff.reset();
    if (coins() < NUM_ANSWERS) return showProblem();
    playSound(SOUND_SUCCESS);
    _round.after(2 * ANIM_TIME, [this] { bubble(LEVEL_COMPLETE, {SUCCESS}); });
}

void Game::clearGame() {
    _round.cancel();
    _open = false;
    _pressed = nullptr;
    if (_currGuest) {
        _currGuest->removeFromParent();
        _guests.push_back(std::exchange(_currGuest, nullptr));
    }
    _currStuff.reset();
    _stuffs.clear();
    _guestLayer->removeChildren();
    _stuffLayer->removeChildren();
    _coinLayer->removeChildren();
    for (const auto& coin : _coins) coin->stop();
    _goods.clear();
}

}  // namespace velko::whoseshadow
